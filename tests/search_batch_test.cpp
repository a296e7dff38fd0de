// Tests of ResetSearch, SearchBatch and LatestPrimeText.
#include "search/search_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/literal_search.h"

namespace zorvane {
namespace {

// Copies slots 1 to PrimeCount only, so slot 0 and any slot past the last prime stay out of the
// comparison.
std::vector<std::int32_t> StoredPrimes(const SearchState& state) {
  return std::vector<std::int32_t>(state.PrimeTable.Data() + 1,
                                   state.PrimeTable.Data() + 1 + state.PrimeCount);
}

class SearchBatchTest : public ::testing::Test {
 protected:
  // Every test starts from a reset 64-slot state, enough room that no test here fills it.
  SearchBatchTest() : state(64) { ResetSearch(state); }

  // The state just after ResetSearch: no prime yet, the seed in slot 1.
  void ExpectFreshlyReset() const {
    EXPECT_EQ(state.PrimeCount, 0);
    EXPECT_EQ(state.Candidate, 1);
    EXPECT_EQ(state.PrimeTable[1], 10);
    EXPECT_EQ(LatestPrimeText(state), "0");
  }

  SearchState state;
};

TEST_F(SearchBatchTest, ResetPlacesTheSeedAndShowsZero) { ExpectFreshlyReset(); }

// Slot 6 still zero shows the batch wrote exactly five slots, and Candidate ends on the last prime
// stored.
TEST_F(SearchBatchTest, FirstFivePrimesOverwriteTheSeed) {
  SearchBatch(state, 5);
  EXPECT_EQ(StoredPrimes(state), (std::vector<std::int32_t>{3, 5, 7, 11, 13}));
  EXPECT_EQ(state.PrimeCount, 5);
  EXPECT_EQ(state.Candidate, 13);
  EXPECT_EQ(state.PrimeTable[0], 0);
  EXPECT_EQ(state.PrimeTable[6], 0);
  EXPECT_EQ(LatestPrimeText(state), "13");
}

// Two batches of 2 and 3 must leave the same table and Candidate as one batch of 5, so no progress
// is lost between calls.
TEST_F(SearchBatchTest, SplitBatchesLeaveTheSameStateAsOne) {
  SearchState whole(64);
  ResetSearch(whole);
  SearchBatch(whole, 5);
  SearchBatch(state, 2);
  SearchBatch(state, 3);
  EXPECT_EQ(StoredPrimes(state), StoredPrimes(whole));
  EXPECT_EQ(state.Candidate, whole.Candidate);
  EXPECT_EQ(state.PrimeTable[6], 0);
}

TEST_F(SearchBatchTest, SizesBelowOneFindNothing) {
  // The same state is reused across all five sizes, so each one must leave the reset state
  // untouched, not just the first.
  for (double size : {0.0, -5.0, 0.999, -std::numeric_limits<double>::infinity(),
                      std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(size);
    SearchBatch(state, size);
    ExpectFreshlyReset();
  }
}

TEST_F(SearchBatchTest, FractionalSizeIsFloored) {
  // 2.9 counts as 2.
  SearchBatch(state, 2.9);
  EXPECT_EQ(state.PrimeCount, 2);
}

TEST_F(SearchBatchTest, SquaresAndOtherCompositesAreNeverStored) {
  SearchBatch(state, 20);
  const auto primes = StoredPrimes(state);
  for (std::int32_t composite : {9, 15, 21, 25, 27, 33, 35, 49}) {
    EXPECT_EQ(std::count(primes.begin(), primes.end(), composite), 0) << composite;
  }
  // The search starts at 3, so the twentieth prime stored is 73.
  EXPECT_EQ(primes[primes.size() - 1], 73);
}

struct HugeSizeCase {
  const char* name;
  double size;
  friend void PrintTo(const HugeSizeCase& c, std::ostream* out) { *out << c.name; }
};

class HugeBatchSize : public ::testing::TestWithParam<HugeSizeCase> {};

// Each size at or past capacity, including 4e9 beyond the int32 range, must stop at ten primes; a
// second call on the full table changes nothing.
TEST_P(HugeBatchSize, FillsTheTableAndStopsAtItsEnd) {
  // Eleven slots hold ten primes; under AddressSanitizer a write past the end would be caught.
  SearchState state(11);
  ResetSearch(state);
  SearchBatch(state, GetParam().size);
  EXPECT_TRUE(state.TableFull());
  EXPECT_EQ(state.PrimeCount, 10);
  EXPECT_EQ(StoredPrimes(state), (std::vector<std::int32_t>{3, 5, 7, 11, 13, 17, 19, 23, 29, 31}));

  SearchBatch(state, GetParam().size);
  EXPECT_EQ(state.PrimeCount, 10);
  EXPECT_EQ(state.Candidate, 31);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, HugeBatchSize,
    ::testing::Values(HugeSizeCase{"ExactCapacity", 10}, HugeSizeCase{"Billions", 4e9},
                      HugeSizeCase{"Huge", 1e300},
                      HugeSizeCase{"Infinity", std::numeric_limits<double>::infinity()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchBatchFullTable, StopsPartWayThroughABatch) {
  SearchState state(6);
  ResetSearch(state);
  // After 3 primes only two slots remain, so the batch of 1000 stops after storing 11 and 13.
  SearchBatch(state, 3);
  EXPECT_FALSE(state.TableFull());
  SearchBatch(state, 1000);
  EXPECT_TRUE(state.TableFull());
  EXPECT_EQ(state.PrimeCount, 5);
  EXPECT_EQ(LatestPrimeText(state), "13");
}

TEST(SearchBatchReference, FirstMillionPrimesMatchTheLiteralLoop) {
  constexpr std::int32_t kCount = 1'000'000;
  SearchState state(kCount + 1);
  ResetSearch(state);
  // A thousand batches of 1000 fill the table exactly.
  for (std::int32_t done = 0; done < kCount; done += 1000) SearchBatch(state, 1000);
  EXPECT_EQ(StoredPrimes(state), testing::LiteralPrimes(kCount));
  // Since 2 is never stored, the millionth stored prime is the 1,000,001st prime.
  EXPECT_EQ(LatestPrimeText(state), "15485867");
}

}  // namespace
}  // namespace zorvane
