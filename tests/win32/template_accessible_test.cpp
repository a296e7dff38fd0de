// The Win32 progress window as assistive technology meets it: a progress bar named for the
// report, whose value is each percentage as it comes, sent as the progress model says, in a range
// of 0 to 100, annotated until it is destroyed; and the screen it takes when first shown.
#include <gtest/gtest.h>
#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "tests/win32/event_log.h"
#include "tests/win32/msaa_reader.h"
#include "tests/win32/recording_annotations.h"
#include "ui/win32/template.h"
#include "ui/win32/win32_text.h"

namespace zorvane {
namespace {

using testing::ComApartment;
using testing::EventLog;
using testing::MsaaObject;
using testing::RecordingAnnotations;

class TemplateAccessibleTest : public ::testing::Test {
 protected:
  TemplateAccessibleTest()
      : owner_(CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr)) {
    progress_.SetOwner(owner_);
  }
  ~TemplateAccessibleTest() override {
    if (IsWindow(owner_)) DestroyWindow(owner_);
  }
  std::wstring Annotated(AccessibleText property) const {
    return annotations_.Text(progress_.Handle(), property);
  }

  ComApartment com_;
  EventLog log_;
  RecordingAnnotations annotations_;
  HWND owner_;
  Template progress_{GetModuleHandleW(nullptr), annotations_};
};

TEST_F(TemplateAccessibleTest, IsAProgressBarNamedForTheReport) {
  progress_.Progress(37);
  const HWND window = progress_.Handle();
  EXPECT_EQ(annotations_.Role(window), ROLE_SYSTEM_PROGRESSBAR);
  EXPECT_EQ(Annotated(AccessibleText::Name), L"Writing report");
  EXPECT_EQ(Annotated(AccessibleText::Value), L"37%");
  // The title shows nowhere, but a reader without the annotation still has the name.
  EXPECT_EQ(WindowText(window), L"Writing report");
  EXPECT_EQ(MsaaObject(window).Name(), L"Writing report");
}

// The report is written on the window's thread: a value sent goes out while it is written, not
// when the message loop next runs. The progress model decides which are sent (the first, then one
// a quarter); every one is there to be read.
TEST_F(TemplateAccessibleTest, ValuesAreToldAsTheModelSendsThem) {
  struct Step {
    std::int16_t percent;
    std::size_t told;  // value changes raised so far
  };
  for (const Step step : {Step{0, 1}, Step{10, 1}, Step{37, 2}, Step{100, 3}}) {
    progress_.Progress(step.percent);
    ASSERT_TRUE(log_.Settle());
    EXPECT_EQ(log_.Count(EVENT_OBJECT_VALUECHANGE, progress_.Handle()), step.told) << step.percent;
    EXPECT_EQ(Annotated(AccessibleText::Value), std::to_wstring(step.percent) + L"%");
  }
}

// The range and the number UI Automation reads, and the text: what the window shows, a message in
// place of the bar included, while the number stays the last percentage.
TEST_F(TemplateAccessibleTest, RangeNumberAndTextAreTheModels) {
  progress_.Progress(37);
  const HWND window = progress_.Handle();
  EXPECT_EQ(annotations_.Number(window, AccessibleNumber::RangeMinimum), 0.0);
  EXPECT_EQ(annotations_.Number(window, AccessibleNumber::RangeMaximum), 100.0);
  EXPECT_EQ(annotations_.Number(window, AccessibleNumber::RangeValue), 37.0);
  progress_.Msg("Writing the list", false);
  EXPECT_EQ(Annotated(AccessibleText::Value), L"Writing the list");
  EXPECT_EQ(annotations_.Number(window, AccessibleNumber::RangeValue), 37.0);
}

TEST_F(TemplateAccessibleTest, HidingKeepsTheLastValueAndTellsNothing) {
  progress_.Progress(37);
  progress_.Progress(101);
  ASSERT_TRUE(log_.Settle());
  EXPECT_EQ(log_.Count(EVENT_OBJECT_VALUECHANGE, progress_.Handle()), 1U);
  EXPECT_EQ(Annotated(AccessibleText::Value), L"37%");
  EXPECT_FALSE(IsWindowVisible(progress_.Handle()));
}

TEST_F(TemplateAccessibleTest, ClearsItsAnnotationsWhenItsOwnerGoes) {
  progress_.Progress(37);
  const HWND window = progress_.Handle();
  DestroyWindow(owner_);
  EXPECT_NE(std::find(annotations_.cleared.begin(), annotations_.cleared.end(), window),
            annotations_.cleared.end());
  EXPECT_TRUE(annotations_.Empty());
}

// The window is measured and centred, when first shown, on its owner's screen, or without an owner
// on the primary screen at the system's DPI.
struct FirstShowCase {
  const char* name;
  bool owned;
  friend void PrintTo(const FirstShowCase& c, std::ostream* out) { *out << c.name; }
};

class FirstShowTest : public ::testing::TestWithParam<FirstShowCase> {};

TEST_P(FirstShowTest, SizedAndCentredForTheScreenItTakes) {
  RecordingAnnotations annotations;
  const HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
  {
    Template progress(GetModuleHandleW(nullptr), annotations);
    if (GetParam().owned) progress.SetOwner(owner);
    progress.Progress(37);
    const UINT dpi = GetParam().owned ? GetDpiForWindow(owner) : GetDpiForSystem();
    const HMONITOR monitor = GetParam().owned
                                 ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                                 : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO screen{};
    screen.cbSize = sizeof(screen);
    GetMonitorInfoW(monitor, &screen);
    const PixelSize size =
        TwipsToPixels(kTemplateClient, Dpi{static_cast<double>(dpi), static_cast<double>(dpi)});
    RECT placed{};
    GetWindowRect(progress.Handle(), &placed);
    EXPECT_EQ(placed.right - placed.left, size.width);
    EXPECT_EQ(placed.bottom - placed.top, size.height);
    EXPECT_EQ(placed.left, screen.rcMonitor.left +
                               (screen.rcMonitor.right - screen.rcMonitor.left - size.width) / 2);
    EXPECT_EQ(placed.top, screen.rcMonitor.top +
                              (screen.rcMonitor.bottom - screen.rcMonitor.top - size.height) / 2);
  }
  DestroyWindow(owner);
}

INSTANTIATE_TEST_SUITE_P(Owners, FirstShowTest,
                         ::testing::Values(FirstShowCase{"Owned", true},
                                           FirstShowCase{"WithoutAnOwner", false}),
                         [](const ::testing::TestParamInfo<FirstShowCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace zorvane
