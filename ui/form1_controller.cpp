// The main window's rules on top of run control and the report command, without a toolkit.
#include "ui/form1_controller.h"

#include <algorithm>
#include <cstddef>

#include "report/report_command.h"
#include "search/search_batch.h"

namespace zorvane {

namespace {

std::size_t Index(ControlId id) { return static_cast<std::size_t>(id); }

}  // namespace

Form1Controller::Form1Controller(const Form1Edges& edges, Form1View& view)
    : clock_(Required(edges.clock, "a clock")),
      dialogs_(Required(edges.dialogs, "message boxes")),
      progress_(Required(edges.progress, "a progress window")),
      editor_(Required(edges.editor, "an editor launcher")),
      workingFolder_(edges.workingFolder),
      state_(std::make_unique<SearchState>(edges.tableSlots)),
      view_(view) {
  for (const ControlSpec& spec : kForm1Controls) {
    visible_.at(Index(spec.id)) = spec.visible;
    enabled_.at(Index(spec.id)) = true;
  }
}

Form1Controller::~Form1Controller() = default;

void Form1Controller::Form_Load() {
  ResetSearch(*state_);
  // The front end has laid the window out at its full size for the frame it has now.
  frame_ = view_.FrameSize();
  // The front end describes the controls as the model has them, which says "above".
  if (!view_.CanKeepAbove()) {
    view_.SetDescription(ControlId::Check1, kCheck1DescriptionWithoutAbove);
  }
  view_.SetListedInSwitchers(kForm1Kind.listedWhileShown);
  view_.SetFocus(ControlId::Command1);
  view_.Show();
  view_.ShowFocusCues();
}

void Form1Controller::Form_Unload() {
  SetTimerEnabled(false);
  view_.Unload();
}

void Form1Controller::Command1_Click() {
  const RunState before = state_->RunState;
  zorvane::Command1_Click(*state_, *this, clock_);
  if (state_->RunState == RunState::Stopped) {
    Announce(RunEvent::Stopped);
  } else {
    Announce(before == RunState::Idle ? RunEvent::Started : RunEvent::Resumed);
  }
}

void Form1Controller::Command2_Click() {
  zorvane::Command2_Click(*state_, dialogs_, progress_, editor_, workingFolder_);
}

void Form1Controller::Timer1_Timer() {
  if (!timerEnabled_) return;
  zorvane::Timer1_Timer(*state_, *this, clock_, view_.Text1Text());
  // Only the tick that fills the table stops the run.
  if (state_->RunState == RunState::Stopped) Announce(RunEvent::TableFull);
}

void Form1Controller::Check1_Click(CheckValue value) {
  check1_ = value;
  const CompactModeRequest request = CompactModeFor(value);
  if (request.compact) SetCutOff(*request.compact);
  ApplyClientSize();
  view_.SetWindowOnTop(FormId::Form1, request.onTop);
}

void Form1Controller::Text1_GotFocus() { view_.SelectAllOfText1(); }

ShortcutVerdict Form1Controller::Shortcut(char key, KeyPress press) {
  const std::optional<ControlId> control = ShortcutControl(key);
  if (!control) return ShortcutVerdict::NotOurs;
  // A held key neither acts again nor warns again.
  if (!Acts(press)) return ShortcutVerdict::Swallowed;
  return ShortcutActs(*control);
}

ShortcutVerdict Form1Controller::ShortcutActs(ControlId control) {
  switch (control) {
    case ControlId::Command1:
      if (!enabled_.at(Index(ControlId::Command1))) return ShortcutVerdict::Refused;
      Command1_Click();
      return ShortcutVerdict::Acted;
    case ControlId::Command2:
      // Report works from compact mode too, as Enter does for Command1.
      if (!visible_.at(Index(ControlId::Command2))) return ShortcutVerdict::Refused;
      Command2_Click();
      return ShortcutVerdict::Acted;
    case ControlId::Check1: {
      const CheckValue toggled = Check1Toggled(check1_);
      view_.SetCheck1Value(toggled);
      Check1_Click(toggled);
      return ShortcutVerdict::Acted;
    }
    case ControlId::Text1:
      if (!Usable(ControlId::Text1)) return ShortcutVerdict::Refused;
      view_.SetFocus(ControlId::Text1);
      return ShortcutVerdict::Acted;
    case ControlId::Label1:
      break;
  }
  // Label1 has no shortcut.
  return ShortcutVerdict::NotOurs;
}

std::optional<ControlId> Form1Controller::EnterClicks(std::optional<ControlId> focused) const {
  if (focused == ControlId::Command2 && Usable(ControlId::Command2)) return ControlId::Command2;
  // Command1 stays in reach even where compact mode cuts it off; only a full table disables it.
  if (enabled_.at(Index(ControlId::Command1))) return ControlId::Command1;
  return std::nullopt;
}

void Form1Controller::Enter(std::optional<ControlId> focused, KeyPress press) {
  if (!Acts(press)) return;
  const std::optional<ControlId> button = EnterClicks(focused);
  if (button == ControlId::Command1) Command1_Click();
  if (button == ControlId::Command2) Command2_Click();
}

void Form1Controller::Deactivated() {
  if (const std::optional<ControlId> focused = view_.FocusedControl()) lastFocus_ = focused;
}

void Form1Controller::Activated() {
  if (lastFocus_ && Usable(*lastFocus_)) {
    view_.SetFocus(*lastFocus_);
  } else if (const std::optional<ControlId> first = NextUsable(Form1TabOrder().back())) {
    // A control hidden or disabled meanwhile (Report after Resume) hands on to the first one.
    view_.SetFocus(*first);
  }
  // The window is reached from the keyboard as often as with the mouse (a closed message box,
  // the window manager's keys), so the focus shows from every activation on.
  view_.ShowFocusCues();
}

void Form1Controller::DpiChanged() { ApplyClientSize(); }

void Form1Controller::FrameChanged() {
  if (view_.FrameSize() == frame_) return;
  ApplyClientSize();
}

void Form1Controller::Minimised(bool minimised) {
  view_.SetListedInSwitchers(minimised || kForm1Kind.listedWhileShown);
}

void Form1Controller::ApplyClientSize() {
  frame_ = view_.FrameSize();
  if (const std::optional<PixelSize> client = Form1ClientSize(check1_, frame_, view_.WindowDpi())) {
    view_.SetClientSize(*client);
  }
}

bool Form1Controller::InView(ControlId id) const {
  return visible_.at(Index(id)) && (!cutOff_ || CompactModeKeeps(id));
}

bool Form1Controller::Usable(ControlId id) const {
  return Form1Control(id).kind != ControlKind::Label && InView(id) && enabled_.at(Index(id));
}

std::optional<ControlId> Form1Controller::NextUsable(ControlId id) const {
  const std::array<ControlId, 4> order = Form1TabOrder();
  const auto start =
      static_cast<std::size_t>(std::find(order.begin(), order.end(), id) - order.begin());
  for (std::size_t step = 1; step <= order.size(); ++step) {
    const ControlId next = order.at((start + step) % order.size());
    if (Usable(next)) return next;
  }
  return std::nullopt;
}

void Form1Controller::MoveFocusOff(ControlId id) {
  if (view_.FocusedControl() != id) return;
  if (const std::optional<ControlId> next = NextUsable(id); next && *next != id) {
    view_.SetFocus(*next);
  }
}

void Form1Controller::SetCutOff(bool cutOff) {
  if (cutOff == cutOff_) return;
  if (cutOff) {
    // The focus goes first, while the control it leaves can still hand it on.
    const std::optional<ControlId> focused = view_.FocusedControl();
    if (focused && !CompactModeKeeps(*focused)) view_.SetFocus(ControlId::Check1);
  }
  cutOff_ = cutOff;
  for (const ControlSpec& spec : kForm1Controls) ShowAsModelled(spec.id);
}

void Form1Controller::ShowAsModelled(ControlId id) { view_.SetVisible(id, InView(id)); }

std::string Form1Controller::LatestPrime() const {
  return state_->PrimeCount > 0 ? LatestPrimeText(*state_) : std::string();
}

void Form1Controller::Announce(RunEvent event) {
  const std::string prime = LatestPrime();
  if (!prime.empty()) {
    view_.SetDescription(ControlId::Label1, prime);
    latestPrimeToldAt_ = clock_.Moment();
  }
  view_.Announce(RunAnnouncement(event, prime));
}

void Form1Controller::SetCommand1Caption(std::string_view caption) {
  view_.SetCaption(ControlId::Command1, caption);
}

void Form1Controller::SetCommand2Caption(std::string_view caption) {
  view_.SetCaption(ControlId::Command2, caption);
}

void Form1Controller::SetCommand2Visible(bool visible) {
  if (!visible) MoveFocusOff(ControlId::Command2);
  visible_.at(Index(ControlId::Command2)) = visible;
  ShowAsModelled(ControlId::Command2);
}

void Form1Controller::SetTimerEnabled(bool enabled) {
  timerEnabled_ = enabled;
  view_.SetTimerEnabled(enabled);
}

void Form1Controller::SetCommand1Enabled(bool enabled) {
  if (!enabled) MoveFocusOff(ControlId::Command1);
  enabled_.at(Index(ControlId::Command1)) = enabled;
  view_.SetEnabled(ControlId::Command1, enabled);
}

void Form1Controller::SetLabel1Caption(std::string_view caption) {
  view_.SetCaption(ControlId::Label1, caption);
  const Seconds now = clock_.Moment();
  if (latestPrimeToldAt_ && now - *latestPrimeToldAt_ < kLatestPrimeInterval) return;
  view_.SetDescription(ControlId::Label1, caption);
  latestPrimeToldAt_ = now;
}

}  // namespace zorvane
