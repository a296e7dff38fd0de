// Opens a file in the desktop's default text editor through xdg-open, and reports an opener that
// starts but then fails.
#pragma once

#include "report/report_edges.h"
#include "ui/qt/accessibility_switches.h"

#include <QString>
#include <filesystem>
#include <memory>
#include <vector>

namespace zorvane {

class XdgEditorLauncher final : public EditorLauncher {
 public:
  // `program` is the opener, given the file as its only argument; tests pass another one. It
  // gets the program's environment without the switches set in `switches`: the editor it
  // starts reaches the accessibility bus the way the user's session says.
  explicit XdgEditorLauncher(QString program = QStringLiteral("xdg-open"),
                             AccessibilitySwitches switches = {});
  // Stops watching; openers still running, and their editors, carry on.
  ~XdgEditorLauncher() override;
  XdgEditorLauncher(const XdgEditorLauncher&) = delete;
  XdgEditorLauncher& operator=(const XdgEditorLauncher&) = delete;

  // Starts the opener (no shell, not waited for, its output not ours) and returns; when it
  // later exits with a failure, `failedLater` hears what it said, on the event loop.
  Outcome Launch(const std::filesystem::path& absoluteFile, LaunchFailedLater failedLater) override;

 private:
  // The tests' fixture, which waits until the openers started have been seen to end.
  friend class XdgEditorLauncherProbe;

  struct Watch;
  void Ended(Watch* watch);

  QString program_;
  AccessibilitySwitches switches_;
  std::vector<std::unique_ptr<Watch>> watches_;
};

}  // namespace zorvane
