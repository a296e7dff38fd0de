// The report command's questions and error messages as modal Qt message boxes.
#pragma once

#include <string_view>

#include "report/report_edges.h"

class QWidget;

namespace zorvane {

class MessageBoxDialogs final : public ReportDialogs {
 public:
  // The boxes are modal over `owner` (their Qt parent), which gets the focus back after each of
  // them.
  explicit MessageBoxDialogs(QWidget* owner = nullptr) : owner_(owner) {}

  // For an owner made after the dialogs, as the main window is.
  void SetOwner(QWidget& owner) { owner_ = &owner; }

  // Yes and No, Yes the default, no icon. Only a fresh key press answers: a key held since
  // before the box came (Enter on Report) does not.
  Answer Ask(std::string_view prompt, std::string_view title) override;
  void ShowError(std::string_view message, std::string_view title) override;

 private:
  QWidget* owner_;
};

}  // namespace zorvane
