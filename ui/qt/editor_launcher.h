// Opens a file in the desktop's default text editor through xdg-open.
#pragma once

#include "report/report_edges.h"

#include <QString>
#include <filesystem>
#include <utility>

namespace zorvane {

class XdgEditorLauncher final : public EditorLauncher {
 public:
  // `program` is the opener, given the file as its only argument; tests pass another one.
  explicit XdgEditorLauncher(QString program = QStringLiteral("xdg-open"))
      : program_(std::move(program)) {}

  // Starts the opener detached (no shell, not waited for, its output not ours). Succeeds once
  // it has started; what the opener does then is up to the desktop.
  Outcome Launch(const std::filesystem::path& absoluteFile) override;

 private:
  QString program_;
};

}  // namespace zorvane
