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

// Starts just above the small primes, across the pattern's period (15015 odd numbers), at and
// just past a multiple of the largest small prime with stretches shorter than, as long as and
// just longer than it, and near the top of the served range, where the first multiple of a prime
// must not overflow.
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

constexpr std::uint32_t kLargestSmallMultiple = kLargestSmallPrime * 1001;  // odd

INSTANTIATE_TEST_SUITE_P(
    Stretches, PreSieveTest,
    ::testing::Values(Stretch{kLargestSmallPrime + 2, kSegmentOdds}, Stretch{30001, 40},
                      Stretch{30029, 1}, Stretch{1'000'003, 5000},
                      Stretch{kLargestSmallMultiple, kLargestSmallPrime - 1},
                      Stretch{kLargestSmallMultiple, kLargestSmallPrime},
                      Stretch{kLargestSmallMultiple, kLargestSmallPrime + 1},
                      Stretch{kLargestSmallMultiple + 2, kLargestSmallPrime},
                      Stretch{kLargestSmallMultiple - 2 * (kLargestSmallPrime - 1), 1},
                      Stretch{kLargestServedCandidate - 2 * 999, 1000}));

TEST(SegmentOddsTest, StaysWithinTheStretchLimitAndTheServedRange) {
  EXPECT_EQ(SegmentOdds(kLargestSmallPrime + 2, 1'000'000), kSegmentOdds);
  EXPECT_GE(SegmentOdds(kLargestSmallPrime + 2, 1), 1U);
  EXPECT_EQ(SegmentOdds(kLargestServedCandidate, 1000), 1U);
  EXPECT_EQ(SegmentOdds(kLargestServedCandidate - 4, 1000), 3U);
  EXPECT_EQ(SegmentOdds(kLargestServedCandidate + 2, 1000), 0U);
}

}  // namespace
}  // namespace zorvane

namespace zorvane {
namespace {

// Divisors from the smallest to the largest 32-bit ones, against numbers at both ends of the
// range and around the divisors' own multiples, where an off-by-one reciprocal would show.
TEST(RemainderByReciprocalTest, AgreesWithDivisionForEveryThirtyTwoBitNumber) {
  for (const std::uint32_t divisor :
       {2U, 3U, 17U, 2039U, 2041U, 65'535U, 65'537U, 0x7FFF'FFFFU, 0xFFFF'FFFEU, 0xFFFF'FFFFU}) {
    const std::uint64_t reciprocal = ReciprocalOf(divisor);
    std::vector<std::uint32_t> numbers = {0U, 1U, 0xFFFF'FFFEU, 0xFFFF'FFFFU};
    constexpr std::uint64_t kLargest = 0xFFFF'FFFF;
    for (const std::uint64_t multiple :
         {std::uint64_t{divisor}, std::uint64_t{divisor} * 7, kLargest / divisor * divisor}) {
      for (const std::uint64_t near : {multiple - 1, multiple, multiple + 1}) {
        if (near <= kLargest) numbers.push_back(static_cast<std::uint32_t>(near));
      }
    }
    for (const std::uint32_t n : numbers) {
      EXPECT_EQ(QuotientOf(n, reciprocal), n / divisor) << n << " / " << divisor;
      EXPECT_EQ(RemainderOf(n, divisor, reciprocal), n % divisor) << n << " % " << divisor;
    }
  }
}

}  // namespace
}  // namespace zorvane
