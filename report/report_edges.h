// The edges of the report command: its message boxes, the progress window and the editor, as
// small interfaces the windows implement and tests fake.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/outcome.h"
#include "report/progress_sink.h"

namespace zorvane {

inline constexpr std::string_view kAppTitle = "Zorvane 4.0";
inline constexpr std::string_view kSaveQuestion = "Save to a text file?";
inline constexpr std::string_view kViewQuestion = "Do you want to view this Text file?";
inline constexpr std::string_view kViewTitle = "View Report?";

enum class Answer { Yes, No };

// Modal boxes: a Yes/No question (Yes the default, no icon) and an error with an OK button.
class ReportDialogs {
 public:
  virtual ~ReportDialogs() = default;
  virtual Answer Ask(std::string_view prompt, std::string_view title) = 0;
  virtual void ShowError(std::string_view message, std::string_view title) = 0;
};

// Told, on the event loop, why an editor that had started failed after all.
using LaunchFailedLater = std::function<void(std::string_view reason)>;

// Opens a file in the desktop's text editor and returns at once, without waiting for it; the
// outcome says why the editor could not be started. An opener that starts and then fails
// (it exits with a failure status) is reported later through `failedLater`, which may be empty.
class EditorLauncher {
 public:
  virtual ~EditorLauncher() = default;
  virtual Outcome Launch(const std::filesystem::path& absoluteFile,
                         LaunchFailedLater failedLater) = 0;
};

}  // namespace zorvane
