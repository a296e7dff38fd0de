// Opens the report in Notepad, the editor every Windows has, without waiting for it.
#pragma once

#include <filesystem>
#include <string>

#include "report/report_edges.h"

namespace zorvane {

// "notepad" and the file's absolute path as one quoted argument.
std::wstring NotepadCommandLine(const std::filesystem::path& absoluteFile);

class NotepadLauncher final : public EditorLauncher {
 public:
  // A started Notepad runs on its own: its handles are closed at once. A failure carries the
  // system's reason.
  Outcome Launch(const std::filesystem::path& absoluteFile) override;
};

}  // namespace zorvane
