// The real Win32 Form1's size through compact mode under Wine: the round trip gives back the
// window as it started, at its place, and compact mode's client area holds the latest prime and
// the box whole, also when the frame grows while compact, and only then; stay-on-top leaves a
// hidden window hidden.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/win32/event_log.h"
#include "tests/win32/form1_fixture.h"

namespace zorvane {
namespace {

using testing::Form1Parts;

class Form1SizeTest : public ::testing::Test {
 protected:
  HWND Window() const { return parts_.form->Handle(); }
  void ClickCheck1() { SendMessageW(parts_.Control(ControlId::Check1), BM_CLICK, 0, 0); }
  RECT Outer() const {
    RECT outer{};
    GetWindowRect(Window(), &outer);
    return outer;
  }
  PixelSize Client() const {
    RECT client{};
    GetClientRect(Window(), &client);
    return {client.right, client.bottom};
  }
  Dpi WindowDpi() const {
    const double dpi = GetDpiForWindow(Window());
    return {dpi, dpi};
  }
  // How far down the client area the control ends.
  int Bottom(ControlId id) const {
    RECT control{};
    GetWindowRect(parts_.Control(id), &control);
    MapWindowPoints(HWND_DESKTOP, Window(), reinterpret_cast<POINT*>(&control), 2);
    return control.bottom;
  }
  void ExpectContentWhole() const {
    const PixelSize least = TwipsToPixels(kCompactMinimumClient, WindowDpi());
    EXPECT_GE(Client().width, least.width);
    EXPECT_GE(Client().height, least.height);
    EXPECT_LE(Bottom(ControlId::Label1), Client().height);
    EXPECT_LE(Bottom(ControlId::Check1), Client().height);
  }

  Form1Parts parts_;
};

bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

TEST_F(Form1SizeTest, RoundTripGivesBackTheStartWindowAtItsPlace) {
  const RECT start = Outer();
  EXPECT_EQ(Client(), TwipsToPixels(kForm1Client, WindowDpi()));
  ClickCheck1();
  EXPECT_EQ(Outer().left, start.left);
  EXPECT_EQ(Outer().top, start.top);
  ExpectContentWhole();
  ClickCheck1();
  EXPECT_TRUE(Outer() == start);
  EXPECT_EQ(Client(), TwipsToPixels(kForm1Client, WindowDpi()));
}

// Wine's tool-window frame is as thin as the one the sizes were drawn for.
TEST_F(Form1SizeTest, ThinFrameKeepsTheDrawnCompactOuterSize) {
  ClickCheck1();
  const RECT outer = Outer();
  EXPECT_EQ((PixelSize{outer.right - outer.left, outer.bottom - outer.top}),
            TwipsToPixels(kCompactOuterSize, WindowDpi()));
}

// The system's least width for a window with a title bar may be wider than compact mode's window
// (Wine 10's is): the window lowers it for itself. 136 x 39 px stands in for a wide one.
TEST_F(Form1SizeTest, LeastSizeLetsCompactModeKeepItsSize) {
  MINMAXINFO limits{};
  limits.ptMinTrackSize = {136, 39};
  SendMessageW(Window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  ClickCheck1();
  const RECT outer = Outer();
  EXPECT_LE(limits.ptMinTrackSize.x, outer.right - outer.left);
  EXPECT_LE(limits.ptMinTrackSize.y, outer.bottom - outer.top);
}

// A menu bar, part of the frame as Windows counts it, stands in for a theme's taller title bar:
// once told, the window grows rather than cutting the latest prime or the box, and keeps its
// corner. (The window destroys the menu with itself.)
TEST_F(Form1SizeTest, ThickerFrameGrowsTheCompactWindowInsteadOfCuttingIt) {
  ClickCheck1();
  const RECT before = Outer();
  const HMENU menu = CreateMenu();
  AppendMenuW(menu, MF_STRING, 1, L"Menu");
  SetMenu(Window(), menu);
  ASSERT_LT(Client().height, TwipsToPixels(kCompactMinimumClient, WindowDpi()).height)
      << "the menu bar did not thicken the frame enough to show anything";
  SendMessageW(Window(), WM_THEMECHANGED, 0, 0);
  ExpectContentWhole();
  EXPECT_EQ(Outer().left, before.left);
  EXPECT_EQ(Outer().top, before.top);
}

// Settings and theme messages come for many reasons; one that leaves the frame as it was sizes
// nothing again.
TEST_F(Form1SizeTest, SettingsMessageWithTheSameFrameMovesNothing) {
  ClickCheck1();
  const RECT before = Outer();
  testing::EventLog log;
  for (const UINT message : {WM_SETTINGCHANGE, WM_SYSCOLORCHANGE, WM_THEMECHANGED}) {
    SendMessageW(Window(), message, 0, 0);
  }
  std::size_t moves = 0;
  for (const testing::SentRecord& sent : log.sent) {
    if (sent.window == Window() && sent.message == WM_WINDOWPOSCHANGING) ++moves;
  }
  EXPECT_EQ(moves, 0U);
  EXPECT_TRUE(Outer() == before);
}

// SetWindowOnTop changes the stacking only: a hidden window stays hidden, and is above the others
// once shown.
TEST_F(Form1SizeTest, StayOnTopLeavesAHiddenWindowHidden) {
  const auto onTop = [this] {
    return (GetWindowLongPtrW(Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  };
  ShowWindow(Window(), SW_HIDE);
  parts_.form->SetWindowOnTop(FormId::Form1, true);
  EXPECT_FALSE(IsWindowVisible(Window()));
  EXPECT_TRUE(onTop());
  parts_.form->SetWindowOnTop(FormId::Form1, false);
  EXPECT_FALSE(IsWindowVisible(Window()));
  EXPECT_FALSE(onTop());
}

}  // namespace
}  // namespace zorvane
