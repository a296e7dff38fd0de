// Tests of the vectorised search engine against the plain loop and an independent sieve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "search/divisor_tables.h"
#include "search/fast_search.h"
#include "search/plain_search.h"
#include "search/search_batch.h"
#include "tests/odd_prime_sieve.h"

namespace zorvane {
namespace {

constexpr std::int32_t kReferencePrimes = 1'000'000;
constexpr double kWholeTable = 1e12;

std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (const SearchTarget& target : SupportedSearchTargets()) names.emplace_back(target.name);
  return names;
}

// The supported target of that name; each test runs the engine on the target it is given.
const SearchTarget& TargetNamed(const std::string& name) {
  static const std::vector<SearchTarget> targets = SupportedSearchTargets();
  const auto found = std::find_if(targets.begin(), targets.end(),
                                  [&](const SearchTarget& target) { return target.name == name; });
  if (found == targets.end()) throw std::invalid_argument("no supported target " + name);
  return *found;
}

// The first primes as the plain loop stores them, slot 0 included; computed once.
const std::vector<std::int32_t>& PlainTable() {
  static const std::vector<std::int32_t> table = [] {
    SearchState state(kReferencePrimes + 1);
    ResetSearch(state);
    PlainSearch(state, kReferencePrimes);
    return std::vector<std::int32_t>(state.PrimeTable.Data(),
                                     state.PrimeTable.Data() + state.PrimeTable.Slots());
  }();
  return table;
}

std::vector<std::int32_t> TableOf(const SearchState& state) {
  return std::vector<std::int32_t>(state.PrimeTable.Data(),
                                   state.PrimeTable.Data() + state.PrimeTable.Slots());
}

TEST(DivisibilityByInverseTest, AgreesWithTheRemainderAroundMultiples) {
  for (std::uint32_t p : {3U, 7U, 311U, 313U, 2039U, 2053U, 13399U, 46337U}) {
    const std::uint32_t inverse = InverseModulo2To32(p);
    EXPECT_EQ(p * inverse, 1U) << p;
    const std::uint32_t limit = std::numeric_limits<std::uint32_t>::max() / p;
    const std::uint32_t top = 0x7FFF'FFFFU / p * p;
    for (std::uint32_t multiple : {p, 2 * p, 3 * p, 1000 * p, top}) {
      for (std::uint32_t number : {multiple - 1, multiple, multiple + 1, multiple + 2}) {
        EXPECT_EQ(number * inverse <= limit, number % p == 0) << number << " by " << p;
      }
    }
  }
}

struct BatchPlan {
  std::string name;
  std::vector<double> sizes;  // used in turn, over and over
};

const BatchPlan kPlans[] = {
    {"ones", {1}},
    {"sevens", {7}},
    {"thousands", {1000}},
    {"a mix", {1, 2, 3, 997, 1000, 13, 4096, 5, 64, 1}},
};

// Runs the plan until a table of kReferencePrimes is full; fails at the first batch that ends
// anywhere but where the plain loop's does, or if the full table then differs or changes.
::testing::AssertionResult RunsLikeThePlainLoop(const BatchPlan& plan, const SearchTarget& target) {
  const std::vector<std::int32_t>& plain = PlainTable();
  SearchState state(kReferencePrimes + 1);
  ResetSearch(state);
  std::int64_t expectedCount = 0;
  for (std::size_t batch = 0; !state.TableFull(); ++batch) {
    const double size = plan.sizes[batch % plan.sizes.size()];
    SearchBatch(state, size, target);
    expectedCount =
        std::min<std::int64_t>(expectedCount + static_cast<std::int64_t>(size), kReferencePrimes);
    if (state.PrimeCount != expectedCount || state.Candidate != plain[expectedCount]) {
      return ::testing::AssertionFailure()
             << "batch " << batch << " left " << state.PrimeCount << " primes, the last "
             << state.Candidate << "; the plain loop " << expectedCount << ", the last "
             << plain[expectedCount];
    }
  }
  SearchBatch(state, plan.sizes.front(), target);
  if (state.PrimeCount != kReferencePrimes || state.Candidate != plain.back() ||
      TableOf(state) != plain) {
    return ::testing::AssertionFailure() << "the full table differs from the plain loop's";
  }
  return ::testing::AssertionSuccess();
}

// One test per target, so each test process computes the plain reference only once.
class EngineMatchesPlainTest : public ::testing::TestWithParam<std::string> {};

TEST_P(EngineMatchesPlainTest, EveryBatchEndsWhereThePlainLoopDoes) {
  const SearchTarget& target = TargetNamed(GetParam());
  for (const BatchPlan& plan : kPlans) {
    EXPECT_TRUE(RunsLikeThePlainLoop(plan, target)) << plan.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, EngineMatchesPlainTest, ::testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });

class SmallTableTest : public ::testing::TestWithParam<std::tuple<std::string, std::int32_t>> {};

// Table sizes end before, inside and after the wheel's start and the large-prime stage's.
TEST_P(SmallTableTest, FillsExactlyTheTableAndThenChangesNothing) {
  const auto& [targetName, slots] = GetParam();
  const SearchTarget& target = TargetNamed(targetName);
  SearchState plain(slots);
  ResetSearch(plain);
  PlainSearch(plain, plain.Capacity());
  SearchState state(slots);
  ResetSearch(state);
  while (!state.TableFull()) SearchBatch(state, 7, target);
  SearchBatch(state, kWholeTable, target);
  EXPECT_EQ(state.PrimeCount, plain.PrimeCount);
  EXPECT_EQ(state.Candidate, plain.Candidate);
  EXPECT_TRUE(TableOf(state) == TableOf(plain));
}

INSTANTIATE_TEST_SUITE_P(TargetsAndSizes, SmallTableTest,
                         ::testing::Combine(::testing::ValuesIn(TargetNames()),
                                            ::testing::Values(2, 3, 64, 65, 66, 67, 200, 1001, 9593,
                                                              9594, 20011)),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

bool IsPrime(std::uint32_t number) {
  if (number % 2 == 0) return number == 2;
  for (std::uint32_t p = 3; p <= number / p; p += 2) {
    if (number % p == 0) return false;
  }
  return number > 1;
}

class TopOfRangeTest : public ::testing::TestWithParam<std::string> {};

// The side tables serve candidates up to 2^31 - 1 (itself a prime); the engine stores the
// primes up to there and stops, leaving the rest of the batch to the plain loop.
TEST_P(TopOfRangeTest, StoresThePrimesUpToTheServedBoundThenStops) {
  const SearchTarget& target = TargetNamed(GetParam());
  constexpr std::uint32_t kStart = kLargestServedCandidate - 2000;
  std::vector<std::int32_t> expected;
  for (std::uint32_t n = kStart + 2; n <= kLargestServedCandidate; n += 2) {
    if (IsPrime(n)) expected.push_back(static_cast<std::int32_t>(n));
  }
  SearchState state(200);
  state.Candidate = kStart;
  const std::int32_t stored = target.wheelSearch(state, 150);
  ASSERT_EQ(stored, static_cast<std::int32_t>(expected.size()));
  EXPECT_EQ(state.PrimeCount, stored);
  EXPECT_EQ(state.Candidate, kLargestServedCandidate);
  const std::int32_t* slots = state.PrimeTable.Data() + 1;
  EXPECT_EQ(std::vector<std::int32_t>(slots, slots + stored), expected);
}

INSTANTIATE_TEST_SUITE_P(Targets, TopOfRangeTest, ::testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });

TEST(WholeTableTest, EngineFillsTheTableWithTheSievedPrimes) {
  SearchState state;
  ResetSearch(state);
  SearchBatch(state, kWholeTable);
  ASSERT_EQ(state.PrimeCount, state.Capacity());
  const std::vector<std::int32_t> sieved = testing::SievedOddPrimes(state.Candidate + 1);
  ASSERT_EQ(sieved.size(), static_cast<std::size_t>(state.Capacity()));
  EXPECT_EQ(state.PrimeTable[0], 0);
  const std::int32_t* stored = state.PrimeTable.Data() + 1;
  const auto [slot, sievedPrime] = std::mismatch(stored, stored + state.Capacity(), sieved.begin());
  EXPECT_EQ(slot, stored + state.Capacity())
      << "slot " << (slot - stored) + 1 << " holds " << *slot << ", not " << *sievedPrime;
}

}  // namespace
}  // namespace zorvane
