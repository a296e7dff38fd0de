// Tests of the pre-sieve against direct remainders, and of the stretch sizes it is given.
#include "search/pre_sieve.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "search/divisor_tables.h"

namespace zorvane {
namespace {

bool HasSmallOddFactor(std::uint32_t number) {
  for (std::uint32_t p = 3; p <= kLargestSmallPrime; p += 2) {
    bool prime = true;
    for (std::uint32_t q = 3; q * q <= p && prime; q += 2) prime = p % q != 0;
    if (prime && number % p == 0) return true;
  }
  return false;
}

struct Stretch {
  std::uint32_t low;
  std::size_t odds;
};

class PreSieveTest : public ::testing::TestWithParam<Stretch> {};

// Starts just above the small primes, across the pattern's period (30030) and near the top of
// the served range, where the first multiple of a prime must not overflow.
TEST_P(PreSieveTest, MarksExactlyTheNumbersWithoutASmallOddFactor) {
  const auto [low, odds] = GetParam();
  std::vector<std::uint8_t> marks(odds + 1, 7);
  PreSieve(low, odds, SharedDivisorTables(), marks.data());
  for (std::size_t i = 0; i < odds; ++i) {
    const std::uint32_t number = low + 2 * static_cast<std::uint32_t>(i);
    ASSERT_EQ(marks[i], HasSmallOddFactor(number) ? 0 : 1) << number;
  }
  EXPECT_EQ(marks[odds], 7) << "wrote past the stretch";
}

INSTANTIATE_TEST_SUITE_P(Stretches, PreSieveTest,
                         ::testing::Values(Stretch{313, kSegmentOdds}, Stretch{30001, 40},
                                           Stretch{30029, 1}, Stretch{1'000'003, 5000},
                                           Stretch{kLargestServedCandidate - 2 * 999, 1000}));

TEST(SegmentOddsTest, StaysWithinTheStretchLimitAndTheServedRange) {
  EXPECT_EQ(SegmentOdds(313, 1'000'000), kSegmentOdds);
  EXPECT_GE(SegmentOdds(313, 1), 1U);
  EXPECT_EQ(SegmentOdds(kLargestServedCandidate, 1000), 1U);
  EXPECT_EQ(SegmentOdds(kLargestServedCandidate - 4, 1000), 3U);
  EXPECT_EQ(SegmentOdds(kLargestServedCandidate + 2, 1000), 0U);
}

}  // namespace
}  // namespace zorvane
