// Tests of the progress sink a test can hold still: where it holds, that it holds once, and that
// the window sees every call; and the percentage it reads from the environment.
#include "app/held_progress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/fake_progress.h"

namespace zorvane {
namespace {

// Notes what the window had drawn each time the program was held.
struct FakeHold final : Hold {
  FakeHold(const testing::RecordingProgress& window, std::vector<std::vector<int>>& holds)
      : window_(window), holds_(holds) {}
  void HoldUntilReleased() override { holds_.push_back(window_.calls); }
  const testing::RecordingProgress& window_;
  std::vector<std::vector<int>>& holds_;
};

struct HoldCase {
  const char* name;
  std::int16_t holdAt;
  std::vector<std::int16_t> calls;
  // What the window had been given when the hold came, one entry per hold.
  std::vector<std::vector<int>> holds;
};

class HeldProgressTest : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HeldProgressTest, HoldsOnceAfterTheWindowDrewTheMark) {
  testing::RecordingProgress window;
  std::vector<std::vector<int>> holds;
  HeldProgress held(window, GetParam().holdAt, std::make_unique<FakeHold>(window, holds));
  for (const std::int16_t percent : GetParam().calls) held.Progress(percent);
  EXPECT_EQ(holds, GetParam().holds);
  EXPECT_EQ(window.calls, std::vector<int>(GetParam().calls.begin(), GetParam().calls.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, HeldProgressTest,
    ::testing::Values(HoldCase{"AtTheMark", 2, {0, 1, 2, 3, 101}, {{0, 1, 2}}},
                      HoldCase{"AtTheFirstPercentagePastTheMark", 3, {0, 5, 10, 101}, {{0, 5}}},
                      HoldCase{"AtZero", 0, {0, 1, 101}, {{0}}},
                      HoldCase{"AtOneHundred", 100, {0, 99, 100, 101}, {{0, 99, 100}}},
                      HoldCase{"NeverForHiding", 50, {0, 1, 101, 120}, {}},
                      HoldCase{"NeverForNegatives", 0, {-1, 101}, {}},
                      HoldCase{"OnlyInTheFirstReport", 1, {0, 1, 2, 101, 0, 1, 2, 101}, {{0, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PercentTextCase {
  const char* name;
  const char* text;
  std::optional<std::int16_t> percent;
};

class ParseHoldPercentTest : public ::testing::TestWithParam<PercentTextCase> {};

TEST_P(ParseHoldPercentTest, TakesOnlyAWholeNumberUpToOneHundred) {
  EXPECT_EQ(ParseHoldPercent(GetParam().text), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseHoldPercentTest,
    ::testing::Values(PercentTextCase{"Zero", "0", 0}, PercentTextCase{"Half", "50", 50},
                      PercentTextCase{"Whole", "100", 100},
                      PercentTextCase{"PastTheEnd", "101", std::nullopt},
                      PercentTextCase{"Negative", "-1", std::nullopt},
                      PercentTextCase{"Empty", "", std::nullopt},
                      PercentTextCase{"TrailingText", "5x", std::nullopt},
                      PercentTextCase{"LeadingBlank", " 5", std::nullopt},
                      PercentTextCase{"Fraction", "2.5", std::nullopt},
                      PercentTextCase{"Huge", "99999999999999999999", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvane
