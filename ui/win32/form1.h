// The main window as a plain Win32 window: latest prime, Start/Stop/Resume, Report, compact
// mode and the batch size, drawn from the shared window model.
#pragma once

#include <windows.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

#include "report/progress_sink.h"
#include "run/clock.h"
#include "run/run_control.h"
#include "search/search_state.h"
#include "ui/form1_edges.h"
#include "ui/win32/dialog_font.h"
#include "ui/win32/tick_timer.h"
#include "ui/window_model.h"

namespace zorvane {

class Form1 final : public RunView {
 public:
  // Creates the window and its controls and runs Form_Load: the search is reset, the window
  // shown with the focus on Command1.
  Form1(HINSTANCE instance, const Form1Edges& edges);
  ~Form1() override;
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  HWND Handle() const { return window_; }
  TickTimer& Timer1() { return timer_; }

  void Timer1_Timer();

  // Sets or clears stay-on-top of f without moving, resizing or activating it.
  void SetWindowOnTop(HWND f, bool bAlwaysOnTop);

  void SetCommand1Caption(std::string_view caption) override;
  void SetCommand2Caption(std::string_view caption) override;
  void SetCommand2Visible(bool visible) override;
  void SetTimerEnabled(bool enabled) override;
  void SetCommand1Enabled(bool enabled) override;
  void SetLabel1Caption(std::string_view caption) override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void HandleCommand(int id, int code);
  LRESULT DefaultButtonId() const;
  void RememberFocus(WPARAM activation);

  void CreateControls(HINSTANCE instance);
  void PlaceControls();
  // Label1's size for `caption`, the text it shows.
  void FitLabel1(std::wstring_view caption);
  void ResizeOuter(TwipsSize outer);
  Dpi WindowDpi() const;

  void Form_Load();
  void Command1_Click();
  void Command2_Click();
  void Check1_Click();
  void Text1_GotFocus();

  HWND Control(ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }

  Clock& clock_;
  ReportDialogs& dialogs_;
  ProgressSink& progress_;
  EditorLauncher& editor_;
  const std::filesystem::path workingFolder_;
  std::unique_ptr<SearchState> state_;
  TickTimer timer_;
  HWND window_ = nullptr;
  std::array<HWND, kForm1Controls.size()> controls_{};
  DialogFont font_;
  HBRUSH label1Brush_;
  // The control to give the focus back to when the window is activated again.
  HWND lastFocus_ = nullptr;
};

}  // namespace zorvane
