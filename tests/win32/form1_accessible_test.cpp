// The real Win32 Form1 in this process, as assistive technology meets it: what each control is
// called and told, the label's name while the prime changes, the run's changes in a live region,
// and the focus rectangle and the label's colours as painted.
#include <gtest/gtest.h>
#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/win32/event_log.h"
#include "tests/win32/form1_fixture.h"
#include "tests/win32/msaa_reader.h"
#include "tests/win32/window_capture.h"
#include "ui/accessibility_model.h"
#include "ui/win32/win32_text.h"

namespace zorvane {
namespace {

using testing::ComApartment;
using testing::EventLog;
using testing::Form1Parts;
using testing::MsaaObject;
using testing::WindowCapture;

class Form1AccessibleTest : public ::testing::Test {
 protected:
  HWND Control(ControlId id) const { return parts_.Control(id); }
  Form1& Form() { return *parts_.form; }

  // The search started and run for one second of the fake clock, a tick every 10 ms.
  void RunOneSecond() {
    SendMessageW(Control(ControlId::Command1), BM_CLICK, 0, 0);
    for (int tick = 1; tick <= 100; ++tick) {
      parts_.clock.moment = tick * 0.01;
      Form().Timer1_Timer();
    }
  }

  ComApartment com_;
  // Made before the window, so that its start is recorded too.
  EventLog log_;
  Form1Parts parts_;
};

struct AnnotationCase {
  const char* name;
  ControlId id;
  const wchar_t* accessibleName;  // empty where the caption names the control
  const wchar_t* shortcut;
  friend void PrintTo(const AnnotationCase& c, std::ostream* out) { *out << c.name; }
};

class Form1AnnotationTest : public Form1AccessibleTest,
                            public ::testing::WithParamInterface<AnnotationCase> {};

TEST_P(Form1AnnotationTest, NamesDescribesAndGivesTheShortcut) {
  const HWND control = Control(GetParam().id);
  const auto& annotations = parts_.annotations;
  EXPECT_EQ(annotations.Text(control, AccessibleText::Name), GetParam().accessibleName);
  EXPECT_EQ(annotations.Text(control, AccessibleText::KeyboardShortcut), GetParam().shortcut);
  EXPECT_EQ(annotations.Text(control, AccessibleText::Description),
            ToWide(Form1Access(GetParam().id).description));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, Form1AnnotationTest,
    ::testing::Values(AnnotationCase{"Label1", ControlId::Label1, L"Latest prime", L""},
                      AnnotationCase{"Check1", ControlId::Check1, L"", L"Alt+C"},
                      AnnotationCase{"Command1", ControlId::Command1, L"", L"Alt+S"},
                      AnnotationCase{"Command2", ControlId::Command2, L"", L"Alt+R"},
                      AnnotationCase{"Text1", ControlId::Text1, L"Batch size", L"Alt+B"}),
    [](const ::testing::TestParamInfo<AnnotationCase>& info) { return info.param.name; });

TEST_F(Form1AccessibleTest, Label1IsStaticTextThoughTheWindowDrawsIt) {
  EXPECT_EQ(parts_.annotations.Role(Control(ControlId::Label1)), ROLE_SYSTEM_STATICTEXT);
}

// Each new window text would be a name change, heard on every tick.
TEST_F(Form1AccessibleTest, Label1KeepsOneNameWhileThePrimeChanges) {
  const HWND label = Control(ControlId::Label1);
  const WindowCapture before(label);
  RunOneSecond();
  ASSERT_TRUE(log_.Settle());
  EXPECT_EQ(WindowText(label), L"Latest prime");
  EXPECT_EQ(MsaaObject(label).Name(), L"Latest prime");
  EXPECT_EQ(log_.Count(EVENT_OBJECT_NAMECHANGE, label), 0U);
  // The prime on screen has changed all the same.
  EXPECT_NE(WindowCapture(label), before);
}

TEST_F(Form1AccessibleTest, LatestPrimeIsToldAFewTimesASecondNotOnEveryTick) {
  const HWND label = Control(ControlId::Label1);
  const std::size_t describedBefore = parts_.annotations.DescriptionCount(label);
  RunOneSecond();
  ASSERT_TRUE(log_.Settle());
  const std::size_t told = log_.Count(EVENT_OBJECT_DESCRIPTIONCHANGE, label);
  // Every description is announced, at most one each quarter of a second.
  EXPECT_EQ(told, parts_.annotations.DescriptionCount(label) - describedBefore);
  EXPECT_GE(told, 4U);
  EXPECT_LE(told, 5U);
  EXPECT_FALSE(parts_.annotations.Text(label, AccessibleText::Description).empty());
}

// The windows on which a live region change was raised since `from`, in order.
std::vector<HWND> LiveRegionChanges(const EventLog& log, std::size_t from) {
  std::vector<HWND> changed;
  for (std::size_t i = from; i < log.events.size(); ++i) {
    const testing::WinEventRecord& record = log.events[i];
    if (record.event == EVENT_OBJECT_LIVEREGIONCHANGED) changed.push_back(record.window);
  }
  return changed;
}

// Narrator and NVDA speak a polite live region's name when told it changed, wherever the focus
// is; the focused button keeps its own description.
TEST_F(Form1AccessibleTest, RunChangesAreAnnouncedByALiveRegion) {
  const HWND command1 = Control(ControlId::Command1);
  ASSERT_EQ(GetFocus(), command1);
  const std::size_t describedBefore = parts_.annotations.DescriptionCount(command1);
  const auto announce = [&](const std::function<void()>& action, const std::wstring& text) {
    const std::size_t from = log_.events.size();
    action();
    ASSERT_TRUE(log_.Settle());
    const std::vector<HWND> changed = LiveRegionChanges(log_, from);
    ASSERT_EQ(changed.size(), 1U) << text;
    EXPECT_TRUE(parts_.annotations.IsPoliteLiveRegion(changed[0]));
    EXPECT_EQ(GetParent(changed[0]), Form().Handle());
    EXPECT_EQ(parts_.annotations.Text(changed[0], AccessibleText::Name), text);
  };
  const auto click = [command1] { SendMessageW(command1, BM_CLICK, 0, 0); };
  announce(click, L"Running");
  parts_.clock.moment = 0.5;
  Form().Timer1_Timer();
  announce(click,
           L"Stopped. Latest prime: " +
               parts_.annotations.Text(Control(ControlId::Label1), AccessibleText::Description));
  EXPECT_EQ(parts_.annotations.DescriptionCount(command1), describedBefore);
  EXPECT_EQ(parts_.annotations.Text(command1, AccessibleText::Description), L"");
  EXPECT_EQ(GetFocus(), command1);
}

// Dark pixels in a strip inside the button's left edge, clear of its caption: the focus
// rectangle's left side.
int FocusRectanglePixels(HWND button) {
  const WindowCapture capture(button);
  int dark = 0;
  for (int y = capture.Height() / 3; y < capture.Height() * 2 / 3; ++y) {
    for (int x = 2; x < 8; ++x) dark += testing::IsDark(capture.At(x, y)) ? 1 : 0;
  }
  return dark;
}

TEST_F(Form1AccessibleTest, ShowsTheFocusRectangleFromTheStart) {
  const HWND command1 = Control(ControlId::Command1);
  bool cuesCleared = false;
  for (const testing::SentRecord& sent : log_.sent) {
    cuesCleared =
        cuesCleared || (sent.window == Form().Handle() && sent.message == WM_CHANGEUISTATE &&
                        LOWORD(sent.wParam) == UIS_CLEAR &&
                        HIWORD(sent.wParam) == (UISF_HIDEFOCUS | UISF_HIDEACCEL));
  }
  EXPECT_TRUE(cuesCleared);
  ASSERT_EQ(GetFocus(), command1);
  EXPECT_EQ(SendMessageW(command1, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS, 0);
  EXPECT_GT(FocusRectanglePixels(command1), 0);
  SetFocus(Control(ControlId::Text1));
  EXPECT_EQ(FocusRectanglePixels(command1), 0);
}

TEST_F(Form1AccessibleTest, Label1IsDarkTextOnRed) {
  const WindowCapture label(Control(ControlId::Label1));
  int red = 0;
  int dark = 0;
  int other = 0;
  for (int y = 0; y < label.Height(); ++y) {
    for (int x = 0; x < label.Width(); ++x) {
      const COLORREF colour = label.At(x, y);
      // Smoothed edges lie between the two, with no green or blue in either.
      if (GetGValue(colour) > 48 || GetBValue(colour) > 48) {
        ++other;
      } else if (GetRValue(colour) > 200) {
        ++red;
      } else if (GetRValue(colour) < 100) {
        ++dark;
      }
    }
  }
  EXPECT_EQ(other, 0);
  EXPECT_GT(red, dark);
  EXPECT_GT(dark, 0);
}

// The service keeps annotations by handle, and a later window may be given the same one.
TEST_F(Form1AccessibleTest, ClearsEveryAnnotationBeforeItsWindowsGo) {
  std::vector<HWND> controls;
  for (const ControlSpec& spec : kForm1Controls) controls.push_back(Control(spec.id));
  parts_.form.reset();
  for (const HWND control : controls) {
    EXPECT_NE(
        std::find(parts_.annotations.cleared.begin(), parts_.annotations.cleared.end(), control),
        parts_.annotations.cleared.end());
  }
  EXPECT_TRUE(parts_.annotations.Empty());
}

}  // namespace
}  // namespace zorvane
