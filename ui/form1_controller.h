// The main window's behaviour, written once for both front ends: start-up and closing, the three
// commands and the tick, compact mode, the Enter key and the Alt shortcuts (a held key acts once),
// where the focus goes, the frame the window system draws, and what a screen reader is told. It
// owns the search record and the edges, and changes the window only through a Form1View.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "report/report_edges.h"
#include "run/clock.h"
#include "run/run_control.h"
#include "search/search_state.h"
#include "ui/accessibility_model.h"
#include "ui/form1_edges.h"
#include "ui/form1_view.h"
#include "ui/key_press.h"
#include "ui/window_model.h"

namespace zorvane {

// What became of an Alt shortcut pressed in the main window; each front end takes every verdict
// but NotOurs from its toolkit, and sounds the system's warning for Refused.
enum class ShortcutVerdict {
  Acted,      // its action ran
  Swallowed,  // a held key's repeat: taken, and nothing done or heard
  // One of ours whose action is not available now (Report while running, the batch size in
  // compact mode, Start once the table is full): taken, with the warning sound Windows gives the
  // access key of a disabled control, so that the user learns the key did nothing.
  Refused,
  NotOurs,  // none of the window's shortcuts: left to the toolkit and the window system
};

constexpr bool Taken(ShortcutVerdict verdict) { return verdict != ShortcutVerdict::NotOurs; }
constexpr bool Warns(ShortcutVerdict verdict) { return verdict == ShortcutVerdict::Refused; }

class Form1Controller final : private RunView {
 public:
  // Throws std::invalid_argument when an edge is missing; `view` outlives the controller.
  Form1Controller(const Form1Edges& edges, Form1View& view);
  ~Form1Controller() override;
  Form1Controller(const Form1Controller&) = delete;
  Form1Controller& operator=(const Form1Controller&) = delete;

  // The search reset, the focus on Command1, the window shown with its focus frame.
  void Form_Load();
  // The window is being closed: Timer1 is turned off first, so that no tick comes in between,
  // then the window goes and the program's loop ends.
  void Form_Unload();
  void Command1_Click();
  void Command2_Click();
  // A tick that comes after the timer was turned off (queued behind a Stop) does nothing.
  void Timer1_Timer();
  // Compact mode cuts off every control but Label1 and Check1: they leave the tab order and the
  // focus, and come back with the full size.
  void Check1_Click(CheckValue value);
  void Text1_GotFocus();

  // An Alt shortcut: start/stop/resume, report, compact mode (the box toggles as if clicked),
  // batch size (the focus goes to Text1). A repeat of a shortcut's key is swallowed.
  ShortcutVerdict Shortcut(char key, KeyPress press);

  // Enter that no control took: Report when it has the focus, otherwise Command1 unless it is
  // disabled for good.
  std::optional<ControlId> EnterClicks(std::optional<ControlId> focused) const;
  // Clicks what EnterClicks names; a repeat clicks nothing.
  void Enter(std::optional<ControlId> focused, KeyPress press);

  // The window lost or regained activation (a message box came and went): the focused control
  // is remembered and given back, or the first one that can take it, and its focus frame shown.
  void Deactivated();
  void Activated();
  // The screen's scale changed and the front end laid the controls out anew: the window's size is
  // applied again for the mode it is in.
  void DpiChanged();
  // The window system may have drawn a new frame (reported late, or after a settings or theme
  // change): the size is applied again only when the frame differs from the last one it was
  // applied for, so that a message that changes nothing moves nothing.
  void FrameChanged();
  // The window was minimised or brought back. Minimised, it is listed in the taskbar and the
  // window switcher, so the desktop's own means bring it back; shown, it is not.
  void Minimised(bool minimised);

 private:
  void SetCommand1Caption(std::string_view caption) override;
  void SetCommand2Caption(std::string_view caption) override;
  void SetCommand2Visible(bool visible) override;
  void SetTimerEnabled(bool enabled) override;
  void SetCommand1Enabled(bool enabled) override;
  void SetLabel1Caption(std::string_view caption) override;

  // A control about to become hidden or disabled hands the focus on first: a window without a
  // focused control takes no Tab or Enter.
  void MoveFocusOff(ControlId id);
  // Shown, not cut off by compact mode, enabled, and able to take the focus.
  bool Usable(ControlId id) const;
  // The next control after `id` in tab order that can take the focus.
  std::optional<ControlId> NextUsable(ControlId id) const;
  // What a fresh press of a shortcut's key does for `control`.
  ShortcutVerdict ShortcutActs(ControlId control);
  void SetCutOff(bool cutOff);
  // The client area for the box's value inside the frame the window has now, which is remembered.
  void ApplyClientSize();
  // Shown by run control and not cut off by compact mode.
  bool InView(ControlId id) const;
  void ShowAsModelled(ControlId id);
  // The run's change announced, and the latest prime passed on to Label1 at once.
  void Announce(RunEvent event);
  // The latest prime's text for an announcement; empty before the first one is found.
  std::string LatestPrime() const;

  Clock& clock_;
  ReportDialogs& dialogs_;
  ProgressSink& progress_;
  EditorLauncher& editor_;
  const std::filesystem::path workingFolder_;
  std::unique_ptr<SearchState> state_;
  Form1View& view_;

  std::array<bool, kForm1Controls.size()> visible_{};
  std::array<bool, kForm1Controls.size()> enabled_{};
  bool cutOff_ = false;
  bool timerEnabled_ = false;
  CheckValue check1_ = CheckValue::Unchecked;
  // The frame the window's size was last applied for, or that it had when it was loaded.
  std::optional<PixelSize> frame_;
  std::optional<ControlId> lastFocus_;
  std::optional<Seconds> latestPrimeToldAt_;
};

}  // namespace zorvane
