// Tests of the progress window's model: bar width, caption and where the caption goes.
#include "ui/progress_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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

TEST(ProgressBarTest, DividesBeforeMultiplyingInSinglePrecision) {
  EXPECT_EQ(FrontWidth(37), static_cast<float>(4815 / 100.0 * 37));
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

}  // namespace
}  // namespace zorvane
