// The report command's questions and errors as MessageBoxW boxes owned by the main window.
#pragma once

#include <windows.h>

#include <string_view>

#include "report/report_edges.h"

namespace zorvane {

class MessageBoxDialogs final : public ReportDialogs {
 public:
  // The boxes are modal over `owner`, which they disable while they are up.
  void SetOwner(HWND owner) { owner_ = owner; }

  // Yes and No, Yes the default, no icon. Only a fresh key press answers: a key held since
  // before the box came (Enter on Report) does not.
  Answer Ask(std::string_view prompt, std::string_view title) override;
  // OK with the warning icon.
  void ShowError(std::string_view message, std::string_view title) override;

 private:
  HWND owner_ = nullptr;
};

}  // namespace zorvane
