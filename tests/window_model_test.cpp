// Tests of the toolkit-free window model: Form1's table, sizes, compact mode and the rounding.
#include "ui/window_model.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>

namespace zorvane {
namespace {

// At 96 dpi a pixel is 15 twips, since pixels = twips × dpi / 1440, so every expected pixel value
// in the control table below is its twips divided by 15.
constexpr Dpi kDpi96{96.0, 96.0};
// At 144 dpi a pixel is 10 twips, so a length ending in 5 twips lands on a half pixel and
// exercises the tie rule.
constexpr Dpi kDpi144{144.0, 144.0};

// One expected row of Form1's control table: the place is the table's twips rect converted at 96
// dpi, as left, top, width, height; tabPosition 0 is the label's, which the tab order leaves out.
struct ControlCase {
  ControlId id;
  std::string_view name;
  ControlKind kind;
  PixelRect pixelsAt96;
  int tabPosition;
  std::string_view caption;
  bool visible;
};

class Form1ControlTest : public ::testing::TestWithParam<ControlCase> {};

// Each field is checked on its own so a failure names it; the rect is compared only after
// conversion, so the table's twips are pinned no more tightly than the pixels they round to.
TEST_P(Form1ControlTest, TableHoldsNameKindPlaceTabCaptionAndVisibility) {
  const ControlCase& expected = GetParam();
  const ControlSpec& control = Form1Control(expected.id);
  EXPECT_EQ(control.id, expected.id);
  EXPECT_EQ(control.name, expected.name);
  EXPECT_EQ(control.kind, expected.kind);
  EXPECT_EQ(TwipsToPixels(control.rect, kDpi96), expected.pixelsAt96);
  EXPECT_EQ(control.tabPosition, expected.tabPosition);
  EXPECT_EQ(control.caption, expected.caption);
  EXPECT_EQ(control.visible, expected.visible);
}

// Each case is named after its control, so a failure reads as Check1 rather than an index; the
// names must stay plain identifiers for gtest. Command2 is the only control hidden at start.
INSTANTIATE_TEST_SUITE_P(EveryControl, Form1ControlTest,
                         ::testing::Values(ControlCase{ControlId::Label1,
                                                       "Label1",
                                                       ControlKind::Label,
                                                       {8, 8, 64, 13},
                                                       0,
                                                       "Prime number",
                                                       true},
                                           ControlCase{ControlId::Check1,
                                                       "Check1",
                                                       ControlKind::CheckBox,
                                                       {96, 8, 97, 17},
                                                       4,
                                                       "Compact mode",
                                                       true},
                                           ControlCase{ControlId::Command1,
                                                       "Command1",
                                                       ControlKind::PushButton,
                                                       {8, 32, 57, 33},
                                                       1,
                                                       "Start",
                                                       true},
                                           ControlCase{ControlId::Command2,
                                                       "Command2",
                                                       ControlKind::PushButton,
                                                       {72, 32, 57, 33},
                                                       2,
                                                       "Report",
                                                       false},
                                           ControlCase{ControlId::Text1,
                                                       "Text1",
                                                       ControlKind::TextBox,
                                                       {8, 72, 185, 19},
                                                       3,
                                                       "1000   (Speed/Lag)",
                                                       true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A repeated id makes insert return false; the fit checks compare the table's twips with
// kForm1Client, e.g. at 96 dpi Text1 ends at 8 + 185 = 193 of the client's 201 pixels.
TEST(Form1TableTest, EachControlAppearsOnceAndFitsTheClientArea) {
  std::set<ControlId> ids;
  for (const ControlSpec& control : kForm1Controls) {
    EXPECT_TRUE(ids.insert(control.id).second) << control.name;
    EXPECT_LE(control.rect.left + control.rect.width, kForm1Client.width) << control.name;
    EXPECT_LE(control.rect.top + control.rect.height, kForm1Client.height) << control.name;
  }
}

// Four entries for five controls: the order follows tabPositions 1 to 4 from the table above, and
// Label1, at position 0, never takes the focus.
TEST(Form1TableTest, TabOrderSkipsTheLabel) {
  const std::array<ControlId, 4> expected{ControlId::Command1, ControlId::Command2,
                                          ControlId::Text1, ControlId::Check1};
  EXPECT_EQ(Form1TabOrder(), expected);
}

// A whole size converted with separate horizontal and vertical dpi; pixels is width then height.
struct SizeCase {
  const char* name;
  TwipsSize twips;
  Dpi dpi;
  PixelSize pixels;
};

class WindowSizeTest : public ::testing::TestWithParam<SizeCase> {};

// The mixed-dpi row shows which axis each dpi drives: 192 across doubles the width from 201 to
// 402, while 96 down keeps the height at 98.
TEST_P(WindowSizeTest, TwipsBecomeWholePixels) {
  EXPECT_EQ(TwipsToPixels(GetParam().twips, GetParam().dpi), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Form1Sizes, WindowSizeTest,
    ::testing::Values(SizeCase{"ClientAt96", kForm1Client, kDpi96, {201, 98}},
                      // 301.5 pixels wide: the tie goes to the even 302.
                      SizeCase{"ClientAt144", kForm1Client, kDpi144, {302, 147}},
                      SizeCase{"CompactOuterAt96", kCompactOuterSize, kDpi96, {118, 54}},
                      // Label1 ends 21 pixels down and Check1 25.
                      SizeCase{"CompactLeastAt96", kCompactMinimumClient, kDpi96, {110, 28}},
                      SizeCase{"ClientAtMixedDpi", kForm1Client, {192.0, 96.0}, {402, 98}}),
    [](const auto& info) { return std::string(info.param.name); });

// The scalar conversion: pixels = twips × dotsPerInch / 1440, rounded to a whole number.
struct RoundingCase {
  const char* name;
  double twips;
  double dotsPerInch;
  int pixels;
};

class TwipsRoundingTest : public ::testing::TestWithParam<RoundingCase> {};

// Worked: 37.5 twips at 96 dpi is 2.5 pixels and gives 2, and 52.5 is 3.5 and gives 4; rounding
// half away from zero would give 3 and 4 and truncation 2 and 3, so the pair tells the rules
// apart. Off ties, 1455 at 120 dpi is 121.25 and gives 121, and 1475 is about 122.92 and gives
// 123.
TEST_P(TwipsRoundingTest, RoundsToNearestTiesToEven) {
  EXPECT_EQ(TwipsToPixels(GetParam().twips, GetParam().dotsPerInch), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Quotients, TwipsRoundingTest,
                         ::testing::Values(RoundingCase{"HalfDownToEvenZero", 7.5, 96.0, 0},
                                           RoundingCase{"HalfUpToEvenTwo", 22.5, 96.0, 2},
                                           RoundingCase{"TwoAndAHalfToTwo", 37.5, 96.0, 2},
                                           RoundingCase{"ThreeAndAHalfToFour", 52.5, 96.0, 4},
                                           RoundingCase{"BelowHalfDown", 7.4, 96.0, 0},
                                           RoundingCase{"AboveHalfUp", 7.6, 96.0, 1},
                                           RoundingCase{"NegativeTieToEven", -22.5, 96.0, -2},
                                           RoundingCase{"FractionalBarWidth", 2407.5, 96.0, 160},
                                           RoundingCase{"AtOneHundredTwenty", 1470.0, 120.0, 122},
                                           RoundingCase{"TieDownToEvenAt144", 2925.0, 144.0, 292},
                                           RoundingCase{"QuarterDownAt120", 1455.0, 120.0, 121},
                                           RoundingCase{"NearlyWholeUpAt120", 1475.0, 120.0, 123}),
                         [](const auto& info) { return std::string(info.param.name); });

// compact is empty where the box value leaves the window's size alone; toggled is the value a
// keyboard toggle turns this one into.
struct CompactCase {
  const char* name;
  CheckValue value;
  std::optional<bool> compact;
  bool onTop;
  CheckValue toggled;
};

class CompactModeTest : public ::testing::TestWithParam<CompactCase> {};

// The sizes for each value are the controller's table of frames.
TEST_P(CompactModeTest, BoxValueAsksForSizeAndStayOnTop) {
  const CompactModeRequest request = CompactModeFor(GetParam().value);
  EXPECT_EQ(request.compact, GetParam().compact);
  EXPECT_EQ(request.onTop, GetParam().onTop);
  EXPECT_EQ(Check1Toggled(GetParam().value), GetParam().toggled);
}

// A greyed box is read as unchecked only by the toggle; it keeps the window above and its size.
INSTANTIATE_TEST_SUITE_P(
    BoxValues, CompactModeTest,
    ::testing::Values(CompactCase{"UncheckedIsWholeAndReleased", CheckValue::Unchecked, false,
                                  false, CheckValue::Checked},
                      CompactCase{"CheckedIsCompactAndOnTop", CheckValue::Checked, true, true,
                                  CheckValue::Unchecked},
                      CompactCase{"GrayedKeepsItsSizeAndStaysOnTop", CheckValue::Grayed,
                                  std::nullopt, true, CheckValue::Checked}),
    [](const auto& info) { return std::string(info.param.name); });

// captionWidth and width are pixels; the box takes its caption's width, but is never narrower than
// the table's width nor wider than the room up to the client's right edge.
struct Check1WidthCase {
  const char* name;
  int captionWidth;
  Dpi dpi;
  int width;
};

class Check1WidthTest : public ::testing::TestWithParam<Check1WidthCase> {};

// Expected width = clamp(caption, table width, client width − box left); at 144 dpi the client is
// 302 wide and the box starts at 144, so a long caption stops at 302 − 144 = 158.
TEST_P(Check1WidthTest, WidensToTheCaptionUpToTheClientEdge) {
  EXPECT_EQ(Check1Width(GetParam().captionWidth, GetParam().dpi), GetParam().width);
}

// At 96 dpi the box is 97 pixels wide from x = 96, and the client area ends at 201.
INSTANTIATE_TEST_SUITE_P(
    CaptionWidths, Check1WidthTest,
    ::testing::Values(Check1WidthCase{"NarrowCaptionKeepsTableWidth", 60, kDpi96, 97},
                      Check1WidthCase{"WiderCaptionWidensTheBox", 100, kDpi96, 100},
                      Check1WidthCase{"CaptionFillsTheRoom", 105, kDpi96, 105},
                      Check1WidthCase{"LongCaptionStopsAtTheEdge", 400, kDpi96, 105},
                      Check1WidthCase{"EdgeScalesWithTheScreen", 400, kDpi144, 158}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvane
