// The real Win32 Form1 in this process, driven as someone on the keyboard or a screen reader
// drives it: the box's default action (a click) switches compact mode, Alt shortcuts and Enter go
// through the program's own message handling, a held key acts once, and a question waits for a
// fresh press.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>

#include "report/report_edges.h"
#include "tests/win32/event_log.h"
#include "tests/win32/form1_fixture.h"
#include "tests/win32/msaa_reader.h"
#include "ui/win32/message_box_dialogs.h"
#include "ui/win32/win32_text.h"

namespace zorvane {
namespace {

using testing::ComApartment;
using testing::Form1Parts;
using testing::MsaaObject;
using testing::PumpUntil;

class Form1KeyboardTest : public ::testing::Test {
 protected:
  HWND Control(ControlId id) const { return parts_.Control(id); }
  bool Checked() const {
    return SendMessageW(Control(ControlId::Check1), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  bool Shown(ControlId id) const { return IsWindowVisible(Control(id)) != FALSE; }
  PixelSize OuterSize() const {
    RECT outer{};
    GetWindowRect(parts_.form->Handle(), &outer);
    return {outer.right - outer.left, outer.bottom - outer.top};
  }
  PixelSize OuterSizeOf(TwipsSize twips) const {
    const double dpi = GetDpiForWindow(parts_.form->Handle());
    return TwipsToPixels(twips, Dpi{dpi, dpi});
  }
  bool OnTop() const {
    return (GetWindowLongPtrW(parts_.form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  }
  // Alt and `key` pressed where the focus is, handled as the program's loop handles it.
  void PressAlt(UINT message, WPARAM key, bool held = false) {
    const LPARAM alt = LPARAM{1} << 29;
    const LPARAM repeat = held ? LPARAM{1} << 30 : 0;
    MSG pressed{GetFocus(), message, key, alt | repeat | 1, 0, {}};
    HandleMessage(*parts_.form, pressed);
  }
  // Enter pressed where the focus is, as the program's loop handles it.
  void PressEnter(bool held = false) {
    const LPARAM repeat = held ? LPARAM{1} << 30 : 0;
    MSG pressed{GetFocus(), WM_KEYDOWN, VK_RETURN, repeat | 1, 0, {}};
    HandleMessage(*parts_.form, pressed);
  }
  void Stop() {
    SendMessageW(Control(ControlId::Command1), BM_CLICK, 0, 0);
    SendMessageW(Control(ControlId::Command1), BM_CLICK, 0, 0);
  }

  ComApartment com_;
  Form1Parts parts_;
  const PixelSize startOuter_ = OuterSize();
};

struct CompactCase {
  const char* name;
  int clicks;
  bool checked;
  friend void PrintTo(const CompactCase& c, std::ostream* out) { *out << c.name; }
};

class Check1ClickTest : public Form1KeyboardTest,
                        public ::testing::WithParamInterface<CompactCase> {};

// BM_CLICK is what MSAA's default action for a check box sends.
TEST_P(Check1ClickTest, SwitchesCompactModeAsAMouseClickDoes) {
  for (int click = 0; click < GetParam().clicks; ++click) {
    SendMessageW(Control(ControlId::Check1), BM_CLICK, 0, 0);
  }
  const bool compact = GetParam().checked;
  EXPECT_EQ(Checked(), compact);
  // Wine's thin tool-window frame keeps the drawn outer size; unchecked, the window is back
  // as it started.
  EXPECT_EQ(OuterSize(), compact ? OuterSizeOf(kCompactOuterSize) : startOuter_);
  EXPECT_EQ(OnTop(), compact);
  EXPECT_EQ(Shown(ControlId::Command1), !compact);
  EXPECT_EQ(Shown(ControlId::Text1), !compact);
  EXPECT_TRUE(Shown(ControlId::Label1));
  EXPECT_TRUE(Shown(ControlId::Check1));
}

INSTANTIATE_TEST_SUITE_P(Clicks, Check1ClickTest,
                         ::testing::Values(CompactCase{"Once", 1, true},
                                           CompactCase{"Twice", 2, false}),
                         [](const ::testing::TestParamInfo<CompactCase>& info) {
                           return info.param.name;
                         });

TEST_F(Form1KeyboardTest, Check1DefaultActionThroughMsaaSwitchesCompactMode) {
  const HRESULT result = MsaaObject(Control(ControlId::Check1)).DoDefaultAction();
  if (result == E_NOTIMPL) GTEST_SKIP() << "this system's MSAA gives a check box no action";
  ASSERT_EQ(result, S_OK);
  // Windows may post the click rather than send it.
  ASSERT_TRUE(PumpUntil([this] { return Checked(); }, parts_.Loop()));
  EXPECT_EQ(OuterSize(), OuterSizeOf(kCompactOuterSize));
  EXPECT_FALSE(Shown(ControlId::Text1));
}

struct ShortcutCase {
  const char* name;
  wchar_t key;
  bool stoppedFirst;
  bool (*done)(const Form1Parts&);  // what the shortcut did
  friend void PrintTo(const ShortcutCase& c, std::ostream* out) { *out << c.name; }
};

class AltShortcutTest : public Form1KeyboardTest,
                        public ::testing::WithParamInterface<ShortcutCase> {};

bool Running(const Form1Parts& parts) {
  return WindowText(parts.Control(ControlId::Command1)) == L"Stop";
}
bool Compact(const Form1Parts& parts) {
  return SendMessageW(parts.Control(ControlId::Check1), BM_GETCHECK, 0, 0) == BST_CHECKED &&
         IsWindowVisible(parts.Control(ControlId::Text1)) == FALSE;
}
bool InBatchSize(const Form1Parts& parts) { return GetFocus() == parts.Control(ControlId::Text1); }
bool ReportAsked(const Form1Parts& parts) { return parts.dialogs.asked == 1; }

TEST_P(AltShortcutTest, ActsWithoutTheMouse) {
  if (GetParam().stoppedFirst) Stop();
  PressAlt(WM_SYSCHAR, GetParam().key);
  EXPECT_TRUE(GetParam().done(parts_));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AltShortcutTest,
    ::testing::Values(ShortcutCase{"S_Starts", L's', false, Running},
                      ShortcutCase{"ShiftS_Starts", L'S', false, Running},
                      ShortcutCase{"C_SwitchesCompactMode", L'c', false, Compact},
                      ShortcutCase{"B_GoesToTheBatchSize", L'b', false, InBatchSize},
                      ShortcutCase{"R_Reports", L'r', true, ReportAsked}),
    [](const ::testing::TestParamInfo<ShortcutCase>& info) { return info.param.name; });

TEST_F(Form1KeyboardTest, HeldShortcutActsOnce) {
  PressAlt(WM_SYSCHAR, L's');
  PressAlt(WM_SYSCHAR, L's', true);
  PressAlt(WM_SYSCHAR, L's', true);
  EXPECT_EQ(WindowText(Control(ControlId::Command1)), L"Stop");
}

// How many times the system was handed an Alt key to look for a menu with that access key
// (SC_KEYMENU), where it beeps when it finds none.
std::size_t KeyMenusAsked(const testing::EventLog& log) {
  std::size_t asked = 0;
  for (const testing::SentRecord& sent : log.sent) {
    if (sent.message == WM_SYSCOMMAND && (sent.wParam & 0xFFF0) == SC_KEYMENU) ++asked;
  }
  return asked;
}

// Report cannot act before a stop: the controller refuses the key, and the window takes it and
// sounds the warning itself, once, instead of leaving it to the system. A letter that is none of
// the shortcuts goes on to the system.
TEST_F(Form1KeyboardTest, ReportShortcutIsRefusedBeforeAStop) {
  testing::EventLog log;
  PressAlt(WM_SYSCHAR, L'r');
  EXPECT_EQ(parts_.dialogs.asked, 0);
  EXPECT_EQ(WindowText(Control(ControlId::Command1)), L"Start");
  EXPECT_EQ(KeyMenusAsked(log), 0U);
  PressAlt(WM_SYSCHAR, L'x');
  EXPECT_EQ(KeyMenusAsked(log), 1U);
}

// IsDialogMessage would click the default button on every repeat of a held Enter.
TEST_F(Form1KeyboardTest, HeldEnterActsOnce) {
  PressEnter();
  for (int repeat = 0; repeat < 5; ++repeat) PressEnter(true);
  EXPECT_EQ(WindowText(Control(ControlId::Command1)), L"Stop");
  PressEnter();
  EXPECT_EQ(WindowText(Control(ControlId::Command1)), L"Resume");
}

TEST_F(Form1KeyboardTest, HeldEnterOnReportAsksOnce) {
  Stop();
  SetFocus(Control(ControlId::Command2));
  PressEnter();
  for (int repeat = 0; repeat < 5; ++repeat) PressEnter(true);
  EXPECT_EQ(parts_.dialogs.asked, 1);
  EXPECT_EQ(WindowText(Control(ControlId::Command1)), L"Resume");
}

// The shortcuts must leave the system's own Alt keys alone. Closing turns Timer1 off.
TEST_F(Form1KeyboardTest, AltF4StillClosesTheWindow) {
  const HWND window = parts_.form->Handle();
  PressEnter();
  ASSERT_TRUE(parts_.form->Timer1().Enabled());
  PressAlt(WM_SYSKEYDOWN, VK_F4);
  EXPECT_TRUE(PumpUntil([window] { return IsWindow(window) == FALSE; }, parts_.Loop()));
  EXPECT_FALSE(parts_.form->Timer1().Enabled());
}

// Presses Enter into the next "Zorvane 4.0" box from inside the box's own loop, which dispatches
// the ticks of a timer on a message-only window of this thread: five repeats of a held key, then,
// once they were handled, a fresh press. Posted messages come before the next tick.
class HeldEnterIntoTheBox {
 public:
  bool upAfterRepeats = false;
  int step = 0;

  HeldEnterIntoTheBox() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = Proc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"ZorvaneTestBoxKeys";
    RegisterClassExW(&windowClass);
    window_ = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                              nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetTimer(window_, 1, USER_TIMER_MINIMUM, nullptr);
  }
  ~HeldEnterIntoTheBox() { DestroyWindow(window_); }
  HeldEnterIntoTheBox(const HeldEnterIntoTheBox&) = delete;
  HeldEnterIntoTheBox& operator=(const HeldEnterIntoTheBox&) = delete;

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<HeldEnterIntoTheBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_TIMER && self != nullptr) {
      self->Tick();
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  void Tick() {
    const HWND box = FindWindowW(L"#32770", L"Zorvane 4.0");
    if (box == nullptr) return;
    // The box's default button, Yes, has the focus.
    const HWND yes = GetFocus();
    if (step == 0) {
      for (int repeat = 0; repeat < 5; ++repeat) {
        PostMessageW(yes, WM_KEYDOWN, VK_RETURN, (LPARAM{1} << 30) | 1);
      }
    } else if (step == 1) {
      upAfterRepeats = IsWindowVisible(box) != FALSE;
      PostMessageW(yes, WM_KEYDOWN, VK_RETURN, 1);
    }
    ++step;
  }

  HWND window_ = nullptr;
};

// A question that a held Enter opened (Report) gets the key's repeats while it is up: they must
// not answer it.
TEST(MessageBoxKeysTest, HeldEnterWaitsForAFreshPress) {
  const HeldEnterIntoTheBox keys;
  MessageBoxDialogs dialogs;
  EXPECT_EQ(dialogs.Ask(kSaveQuestion, kAppTitle), Answer::Yes);
  EXPECT_TRUE(keys.upAfterRepeats);
  EXPECT_GE(keys.step, 2);
}

}  // namespace
}  // namespace zorvane
