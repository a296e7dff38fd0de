// Tests of the progress window's model: bar width, caption, where the caption goes, the steps
// Progress and Msg take on a window, the bar's value and its text as assistive technology reads
// them and which values are sent, and the screen the window takes when first shown.
#include "ui/progress_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/progress_rule.h"
#include "tests/fake_progress.h"

namespace zorvane {
namespace {

struct PercentCase {
  const char* name;
  std::int16_t percent;
  float frontWidth;
  const char* caption;
};

class ProgressBarTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(ProgressBarTest, WidthAndCaptionFollowThePercentage) {
  EXPECT_FLOAT_EQ(FrontWidth(GetParam().percent), GetParam().frontWidth);
  EXPECT_EQ(ProgressCaption(GetParam().percent), GetParam().caption);
  EXPECT_FALSE(ProgressHides(GetParam().percent));
}

INSTANTIATE_TEST_SUITE_P(Percentages, ProgressBarTest,
                         ::testing::Values(PercentCase{"EmptyBar", 0, 0.0F, "0%"},
                                           PercentCase{"HalfOfBack", 50, 2407.5F, "50%"},
                                           PercentCase{"FullBack", 100, 4815.0F, "100%"},
                                           PercentCase{"OneStep", 1, 48.15F, "1%"},
                                           PercentCase{"NegativeCountsAsZero", -5, 0.0F, "0%"},
                                           PercentCase{"MostNegative", INT16_MIN, 0.0F, "0%"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Front's width is the float nearest to Back's width times the percentage over 100: rounded to
// single precision only at the end. The rows come out a float step off when 48.15 (Back's width
// over 100) is held in a float on the way (3, 46 and 97 %) or when the percentage over 100 is (13,
// 46 and 97 %). Whether Back's width is divided before or after multiplying shows in no width
// from 0 to 100 %, so no row can tell.
TEST(FrontWidthTest, IsTheNearestFloatToTheExactWidth) {
  struct ExactWidth {
    std::int16_t percent;
    float frontWidth;
  };
  for (const ExactWidth row : {ExactWidth{3, 144.45F}, ExactWidth{13, 625.95F},
                               ExactWidth{46, 2214.9F}, ExactWidth{97, 4670.55F}}) {
    // Nine digits tell neighbouring floats apart; the default six would print both as 144.45.
    EXPECT_EQ(FrontWidth(row.percent), row.frontWidth)
        << row.percent << "%: " << std::setprecision(9) << FrontWidth(row.percent) << " for "
        << row.frontWidth;
  }
}

TEST(ProgressHidesTest, OnlyAboveOneHundred) {
  EXPECT_FALSE(ProgressHides(100));
  EXPECT_TRUE(ProgressHides(101));
  EXPECT_TRUE(ProgressHides(INT16_MAX));
}

struct PlaceCase {
  const char* name;
  double width;
  double height;
  double left;
  double top;
};

class DisplayPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(DisplayPlaceTest, CentreSitsSixtyTwipsLeftOfAndAboveTheBarCentre) {
  const TwipsPoint place = DisplayPlace(GetParam().width, GetParam().height);
  EXPECT_DOUBLE_EQ(place.left, GetParam().left);
  EXPECT_DOUBLE_EQ(place.top, GetParam().top);
  const double barCentreX = kBackRect.left + kBackRect.width / 2.0;
  const double barCentreY = kBackRect.top + kBackRect.height / 2.0;
  EXPECT_DOUBLE_EQ(place.left + GetParam().width / 2.0, barCentreX - 60.0);
  EXPECT_DOUBLE_EQ(place.top + GetParam().height / 2.0, barCentreY - 60.0);
}

INSTANTIATE_TEST_SUITE_P(LabelSizes, DisplayPlaceTest,
                         ::testing::Values(PlaceCase{"DesignLabel", 270.0, 195.0, 2332.5, 150.0},
                                           PlaceCase{"WideCaption", 600.0, 300.0, 2167.5, 97.5},
                                           PlaceCase{"NoSize", 0.0, 0.0, 2467.5, 247.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrontPixelsTest, SharesBacksLeftTopAndHeightAndRoundsItsWidth) {
  const Dpi dpi{96.0, 144.0};
  const PixelRect back = TwipsToPixels(kBackRect, dpi);
  EXPECT_EQ(FrontPixels(static_cast<float>(kBackRect.width), dpi), back);
  // 2407.5 twips are 160.5 pixels at 96 DPI: the tie goes to the even neighbour.
  EXPECT_EQ(FrontPixels(2407.5F, dpi), (PixelRect{back.left, back.top, 160, back.height}));
  EXPECT_EQ(FrontPixels(0.0F, dpi).width, 0);
}

// Records what Progress and Msg do to the window, in order; the caption measures 100 twips per
// character by 200.
class FakeProgressView final : public ProgressView {
 public:
  void Show() override {
    calls.push_back("Show");
    shown = true;
  }
  void Hide() override {
    calls.push_back("Hide");
    shown = false;
  }
  void SetCaption(std::string_view text) override {
    calls.push_back("SetCaption " + std::string(text));
    caption = text;
  }
  TwipsExtent CaptionSize() const override {
    calls.push_back("CaptionSize");
    return TwipsExtent{100.0 * static_cast<double>(caption.size()), 200.0};
  }
  void SetValue(const BarValue& set) override {
    calls.push_back("SetValue " + std::to_string(set.percent) + " " + set.text);
    value = set;
  }
  void SendValue() override {
    calls.push_back("SendValue");
    sent.push_back(value.percent);
  }
  void Repaint() override { calls.push_back("Repaint"); }

  std::string caption{kDisplayDesignCaption};
  BarValue value;
  // The values sent to assistive technology, in order.
  std::vector<int> sent;
  bool shown = false;
  mutable std::vector<std::string> calls;
};

class ProgressStepsTest : public ::testing::Test {
 protected:
  ProgressState state;
  FakeProgressView view;
};

TEST_F(ProgressStepsTest, ProgressShowsTheBarAndCentresTheNewCaption) {
  Progress(state, view, 50);
  EXPECT_TRUE(view.shown);
  EXPECT_EQ(view.caption, "50%");
  EXPECT_FLOAT_EQ(state.frontWidth, 2407.5F);
  EXPECT_TRUE(state.barVisible);
  const TwipsPoint place = DisplayPlace(300.0, 200.0);
  EXPECT_DOUBLE_EQ(state.displayPlace.left, place.left);
  EXPECT_DOUBLE_EQ(state.displayPlace.top, place.top);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"Show", "SetCaption 50%", "CaptionSize",
                                                  "SetValue 50 50%", "SendValue", "Repaint"}));
}

TEST_F(ProgressStepsTest, ProgressAboveOneHundredOnlyHides) {
  Progress(state, view, 7);
  const ProgressState before = state;
  view.calls.clear();
  Progress(state, view, 101);
  EXPECT_FALSE(view.shown);
  EXPECT_EQ(view.caption, "7%");
  EXPECT_EQ(state.frontWidth, before.frontWidth);
  EXPECT_EQ(state.displayPlace.left, before.displayPlace.left);
  EXPECT_EQ(state.displayPlace.top, before.displayPlace.top);
  EXPECT_EQ(view.calls, std::vector<std::string>{"Hide"});
}

TEST_F(ProgressStepsTest, MsgHidesTheBarAndPlacesByThePreviousCaption) {
  Progress(state, view, 100);  // "100%", four characters
  view.calls.clear();
  Msg(state, view, "Busy writing", false);
  EXPECT_TRUE(view.shown);
  EXPECT_FALSE(state.barVisible);
  EXPECT_EQ(view.caption, "Busy writing");
  const TwipsPoint place = DisplayPlace(400.0, 200.0);
  EXPECT_DOUBLE_EQ(state.displayPlace.left, place.left);
  EXPECT_DOUBLE_EQ(state.displayPlace.top, place.top);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"Show", "CaptionSize", "SetCaption Busy writing",
                                                  "SetValue 100 Busy writing", "Repaint"}));
  // The bar stays hidden through Progress until a Msg with Reset.
  Progress(state, view, 30);
  EXPECT_FALSE(state.barVisible);
  EXPECT_FLOAT_EQ(state.frontWidth, FrontWidth(30));
}

// Which values are sent, for percentages given in turn; 101 hides the window between reports.
struct SentValuesCase {
  const char* name;
  std::vector<std::int16_t> percents;
  std::vector<int> sent;
};

class SentValuesTest : public ProgressStepsTest,
                       public ::testing::WithParamInterface<SentValuesCase> {};

TEST_P(SentValuesTest, FirstValueThenOneAQuarter) {
  for (const std::int16_t percent : GetParam().percents) Progress(state, view, percent);
  EXPECT_EQ(view.sent, GetParam().sent);
  // Every value is there to be read all the same.
  if (!GetParam().percents.empty() && !ProgressHides(GetParam().percents.back())) {
    EXPECT_EQ(view.value.percent, std::max<std::int16_t>(GetParam().percents.back(), 0));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Percentages, SentValuesTest,
    ::testing::Values(SentValuesCase{"FirstShownIsSent", {37}, {37}},
                      SentValuesCase{"SameQuarterIsNot", {1, 2, 24}, {1}},
                      SentValuesCase{
                          "EachNewQuarter", {1, 24, 25, 49, 50, 74, 75, 99}, {1, 25, 50, 75}},
                      SentValuesCase{"FullOnceOnly", {99, 100, 100}, {99, 100}},
                      SentValuesCase{"JumpToFull", {3, 100}, {3, 100}},
                      SentValuesCase{"BelowZeroCountsAsZero", {-5, 10}, {0}},
                      SentValuesCase{"HidingStartsAfresh", {1, 100, 101, 1, 100}, {1, 100, 1, 100}},
                      SentValuesCase{"HiddenSendsNothing", {101}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the report gives the progress window, for as many primes as it lists.
std::vector<std::int16_t> ReportPercents(std::int32_t primeCount) {
  testing::RecordingProgress progress;
  std::int16_t step = 1;  // as the report command leaves it
  ProgressRule rule(primeCount, step);
  for (std::int64_t line = 1; line <= primeCount; ++line) rule.BeforeLine(line, progress);
  return {progress.calls.begin(), progress.calls.end()};
}

struct ReportValuesCase {
  const char* name;
  std::int32_t primeCount;
};

class ReportValuesTest : public ProgressStepsTest,
                         public ::testing::WithParamInterface<ReportValuesCase> {};

// A hundred steps, five values: a screen reader that gets them all at once after the list is
// written still answers the next question at once.
TEST_P(ReportValuesTest, AReportSendsFiveValues) {
  const std::vector<std::int16_t> percents = ReportPercents(GetParam().primeCount);
  ASSERT_EQ(percents.size(), 100U);
  for (const std::int16_t percent : percents) Progress(state, view, percent);
  Progress(state, view, 101);
  EXPECT_EQ(view.sent, (std::vector<int>{1, 25, 50, 75, 100}));
}

INSTANTIATE_TEST_SUITE_P(PrimeCounts, ReportValuesTest,
                         ::testing::Values(ReportValuesCase{"Fewest", 121},
                                           ReportValuesCase{"TwoHundredAndOne", 201},
                                           ReportValuesCase{"TenMillion", 10'000'000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressStepsTest, MsgWithResetHidesAndBringsTheBarBack) {
  Msg(state, view, "Busy", false);
  view.calls.clear();
  Msg(state, view, "ignored", true);
  EXPECT_FALSE(view.shown);
  EXPECT_TRUE(state.barVisible);
  EXPECT_EQ(view.caption, "Busy");
  EXPECT_EQ(view.calls, std::vector<std::string>{"Hide"});
}

// What a screen reader reads of the bar after each call: the number in 0..100 and the text the
// window shows for it. Hiding and Msg's reset change neither; a message changes only the text.
struct ReadValueCase {
  const char* name;
  std::vector<std::string> calls;  // a percentage for Progress, "msg:<text>" or "reset"
  BarValue value;
};

class ReadValueTest : public ProgressStepsTest,
                      public ::testing::WithParamInterface<ReadValueCase> {};

TEST_P(ReadValueTest, NumberAndTextAreWhatTheWindowShows) {
  for (const std::string& call : GetParam().calls) {
    if (call == "reset") {
      Msg(state, view, "", true);
    } else if (call.rfind("msg:", 0) == 0) {
      Msg(state, view, call.substr(4), false);
    } else {
      Progress(state, view, static_cast<std::int16_t>(std::stoi(call)));
    }
  }
  EXPECT_EQ(state.value, GetParam().value);
  EXPECT_EQ(view.value, GetParam().value);
  EXPECT_GE(view.value.percent, kBarMinimum);
  EXPECT_LE(view.value.percent, kBarMaximum);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ReadValueTest,
    ::testing::Values(
        ReadValueCase{"NeverShown", {}, {0, "0%"}},
        ReadValueCase{"Percentage", {"37"}, {37, "37%"}},
        ReadValueCase{"BelowZero", {"-5"}, {0, "0%"}},
        ReadValueCase{"HiddenKeepsTheLast", {"100", "101"}, {100, "100%"}},
        ReadValueCase{"MessageInPlaceOfTheBar", {"37", "msg:Busy"}, {37, "Busy"}},
        ReadValueCase{"ResetKeepsTheMessage", {"37", "msg:Busy", "reset"}, {37, "Busy"}},
        ReadValueCase{"ProgressAfterAMessage", {"37", "msg:Busy", "40"}, {40, "40%"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvane

namespace zorvane {
namespace {

// At 96 dpi Back is 8, 8, 321 x 25 pixels; the caption stands at the design place, 56, 16.
struct PaintCase {
  const char* name;
  float frontWidth;
  bool barVisible;
  std::vector<PaintStep> steps;
};

constexpr PixelRect kBackPixels{8, 8, 321, 25};
constexpr PixelRect kCaptionAt{56, 16, 0, 0};

class PaintListTest : public ::testing::TestWithParam<PaintCase> {};

TEST_P(PaintListTest, PaintsTheBarOnlyWhereItShowsThenTheCaption) {
  ProgressState state;
  state.frontWidth = GetParam().frontWidth;
  state.barVisible = GetParam().barVisible;
  EXPECT_EQ(PaintList(state, Dpi{}), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    States, PaintListTest,
    ::testing::Values(PaintCase{"EmptyBarHasNoFront",
                                0.0F,
                                true,
                                {{PaintKind::Outline, kBackPixels, PaintColour::WindowText},
                                 {PaintKind::Caption, kCaptionAt, PaintColour::WindowText}}},
                      // 7 twips round to no pixel at all: nothing red yet.
                      PaintCase{"FrontNarrowerThanAPixel",
                                7.0F,
                                true,
                                {{PaintKind::Outline, kBackPixels, PaintColour::WindowText},
                                 {PaintKind::Caption, kCaptionAt, PaintColour::WindowText}}},
                      PaintCase{
                          "HalfBar",
                          2407.5F,
                          true,
                          {{PaintKind::Outline, kBackPixels, PaintColour::WindowText},
                           {PaintKind::Fill, PixelRect{8, 8, 160, 25}, PaintColour::FrontFill},
                           {PaintKind::Outline, PixelRect{8, 8, 160, 25}, PaintColour::Black},
                           {PaintKind::Caption, kCaptionAt, PaintColour::WindowText}}},
                      PaintCase{"MessageInPlaceOfTheBar",
                                4815.0F,
                                false,
                                {{PaintKind::Caption, kCaptionAt, PaintColour::WindowText}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CentreCase {
  const char* name;
  PixelRect screen;
  PixelRect place;
};

class CentredPlaceTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(CentredPlaceTest, WindowSitsInTheMiddleOfItsOwnersScreen) {
  EXPECT_EQ(CentredPlace(GetParam().screen, PixelSize{337, 41}), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CentredPlaceTest,
    ::testing::Values(CentreCase{"PrimaryScreen", {0, 0, 1024, 768}, {343, 363, 337, 41}},
                      // A second screen to the right of the first keeps its own origin.
                      CentreCase{"SecondScreen", {1920, 0, 1280, 1024}, {2391, 491, 337, 41}},
                      CentreCase{
                          "ScreenAboveAndLeft", {-1280, -1024, 1280, 1024}, {-809, -533, 337, 41}},
                      // A screen narrower than the window puts its left edge off the screen's.
                      CentreCase{"NarrowScreen", {0, 0, 300, 200}, {-18, 79, 337, 41}}),
    [](const auto& info) { return std::string(info.param.name); });

// The screen taken at the first show, and the window's DPI and place from it.
struct FirstShowCase {
  const char* name;
  std::optional<ScreenArea> owners;
  ScreenArea own;
  FirstShowLayout layout;
};

constexpr ScreenArea kPrimaryAt96{{0, 0, 1024, 768}, {96.0, 96.0}};

class FirstShowTest : public ::testing::TestWithParam<FirstShowCase> {};

TEST_P(FirstShowTest, TakesTheOwnersScreenOrItsOwn) {
  EXPECT_EQ(FirstShowOn(GetParam().owners, GetParam().own), GetParam().layout);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FirstShowTest,
    ::testing::Values(
        // 5055 x 615 twips are 505.5 x 61.5 pixels at 144 dpi: both ties go to the even pixel.
        FirstShowCase{"OwnerOnASecondScreen",
                      ScreenArea{{1920, 0, 1280, 1024}, {144.0, 144.0}},
                      kPrimaryAt96,
                      {{144.0, 144.0}, {2307, 481, 506, 62}}},
        FirstShowCase{"OwnerOnItsScreenScaledUp",
                      ScreenArea{{0, 0, 1024, 768}, {192.0, 192.0}},
                      kPrimaryAt96,
                      {{192.0, 192.0}, {175, 343, 674, 82}}},
        FirstShowCase{"NoOwner", std::nullopt, kPrimaryAt96, {{96.0, 96.0}, {343, 363, 337, 41}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvane
