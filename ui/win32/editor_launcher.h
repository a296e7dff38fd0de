// Opens the report in Notepad, the editor every Windows has, without waiting for it.
#pragma once

#include <filesystem>
#include <string>

#include "report/report_edges.h"

namespace zorvane {

// "notepad" and the file's absolute path as one quoted argument.
std::wstring NotepadCommandLine(const std::filesystem::path& absoluteFile);

class NotepadEditorLauncher final : public EditorLauncher {
 public:
  // A started Notepad runs on its own: its handles are closed at once. A failure to start carries
  // the system's reason. Notepad tells of a file it cannot open in its own window, so
  // `failedLater` is never called.
  Outcome Launch(const std::filesystem::path& absoluteFile, LaunchFailedLater failedLater) override;
};

}  // namespace zorvane
