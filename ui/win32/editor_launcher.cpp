// CreateProcessW of Notepad on the report: no shell in between, so no file name is re-parsed.
#include "ui/win32/editor_launcher.h"

#include <windows.h>

#include "ui/win32/win32_text.h"

namespace zorvane {

std::wstring NotepadCommandLine(const std::filesystem::path& absoluteFile) {
  // Windows file names cannot contain a double quote, so quoting needs no escapes.
  return L"notepad \"" + absoluteFile.wstring() + L"\"";
}

Outcome NotepadEditorLauncher::Launch(const std::filesystem::path& absoluteFile,
                                      LaunchFailedLater /*failedLater*/) {
  std::wstring commandLine = NotepadCommandLine(absoluteFile);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, so it gets a copy of its own.
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return Outcome::Failure("notepad could not be started: " + SystemReasonText(GetLastError()));
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return {};
}

}  // namespace zorvane
