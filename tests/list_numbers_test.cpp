// Tests of the list's numbers as text: the position counted up and the prime advanced in place.
#include "report/list_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace zorvane {
namespace {

struct CountCase {
  std::int64_t first;
  const char* next;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.first; }

class ListPositionTest : public ::testing::TestWithParam<CountCase> {};

// The carry must run through every nine and make room for a new leading digit.
TEST_P(ListPositionTest, CountsUpInPlaceThroughEveryCarry) {
  ListPosition position(GetParam().first);
  EXPECT_EQ(position.Text(), std::to_string(GetParam().first));
  position.Next();
  EXPECT_EQ(position.Text(), GetParam().next);
  position.Next();
  EXPECT_EQ(position.Text(), std::to_string(std::stoll(GetParam().next) + 1));
}

INSTANTIATE_TEST_SUITE_P(Counts, ListPositionTest,
                         ::testing::Values(CountCase{1, "2"}, CountCase{9, "10"},
                                           CountCase{99, "100"}, CountCase{1099, "1100"},
                                           CountCase{10000000, "10000001"},
                                           CountCase{999999999, "1000000000"},
                                           CountCase{999999999999999999, "1000000000000000000"}));

struct PrimeRun {
  const char* name;
  std::vector<std::int32_t> values;
};

class PrimeTextTest : public ::testing::TestWithParam<PrimeRun> {};

// Each value must read as its own decimal text whatever came before it: carries out of the last
// three digits, a new leading digit, gaps too wide to add, steps back, and signs.
TEST_P(PrimeTextTest, ReadsAsEachValueInTurn) {
  const std::vector<std::int32_t>& values = GetParam().values;
  PrimeText text(values.front());
  for (const std::int32_t value : values) {
    text.Set(value);
    ASSERT_EQ(text.Text(), std::to_string(value));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, PrimeTextTest,
    ::testing::Values(PrimeRun{"Small", {2, 3, 5, 7, 97, 101, 997, 1009, 1013}},
                      PrimeRun{"Carries", {1999, 2003, 9973, 10007, 99991, 100003, 109, 1993}},
                      PrimeRun{"Nines", {999'999'937, 1'000'000'007, 179'424'673, 179'424'691}},
                      PrimeRun{"WideGapsAndSteps", {5000, 6000, 5999, 4000, 4999, 5998}},
                      PrimeRun{"Signs",
                               {-5, 1000, -1000, 0, 1000, std::numeric_limits<std::int32_t>::max(),
                                std::numeric_limits<std::int32_t>::min(), 1500}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvane
