// The Report button's sequence, free of any window system.
#include "report/report_command.h"

#include <system_error>

#include "report/path_text.h"
#include "report/report_file.h"
#include "run/run_control.h"

namespace zorvane {

namespace {

// The launch failed: say so, naming the file, so the user can open it by hand.
std::string LaunchFailureText(const std::filesystem::path& file, std::string_view reason) {
  std::string text = "Could not open " + Utf8PathText(file);
  text.append(" in a text editor: ").append(reason);
  return text;
}

}  // namespace

std::filesystem::path WorkingFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::filesystem::path(".") : folder;
}

std::filesystem::path ReportPath(const std::filesystem::path& folder) {
  return std::filesystem::absolute(folder / kReportFileName).lexically_normal();
}

void Command2_Click(SearchState& state, ReportDialogs& dialogs, ProgressSink& progress,
                    EditorLauncher& editor, const std::filesystem::path& folder) {
  state.ElapsedSeconds = ComputeElapsedSeconds(state);
  const Answer save = dialogs.Ask(kSaveQuestion, kAppTitle);
  state.ProgressStep = 1;
  if (save == Answer::No) return;

  const Outcome written = WriteReport(state, progress, folder);
  // Hides the window whether or not it was ever shown, and also after a failure half-way.
  progress.Progress(101);
  if (!written.Ok) {
    dialogs.ShowError(written.Error, kAppTitle);
    return;
  }

  if (dialogs.Ask(kViewQuestion, kViewTitle) == Answer::No) return;
  const std::filesystem::path file = ReportPath(folder);
  // The dialogs outlive every launch: main owns them for the life of the program.
  const Outcome launched = editor.Launch(file, [&dialogs, file](std::string_view reason) {
    dialogs.ShowError(LaunchFailureText(file, reason), kAppTitle);
  });
  if (!launched.Ok) dialogs.ShowError(LaunchFailureText(file, launched.Error), kAppTitle);
}

}  // namespace zorvane
