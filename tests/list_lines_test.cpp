// Tests of the list lines against text formatted afresh for every line, with the portable writer
// and with each batch writer this CPU runs: runs that end where a position or a prime gains a
// digit or changes its digits above the last eight, inside a batch of eight or at its edge; the
// last, partial batch; primes that fit no run.
#include "report/list_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "search/cpu_features.h"
#include "tests/odd_prime_sieve.h"

namespace zorvane {
namespace {

std::string ExpectedLines(std::int64_t firstPosition, const std::vector<std::int32_t>& primes,
                          std::size_t count) {
  std::string text;
  // Built with append: chains of string operator+ trip a false -Wrestrict in GCC 12 at -O3.
  for (std::size_t i = 0; i < count; ++i) {
    text.append("#").append(std::to_string(firstPosition + static_cast<std::int64_t>(i)));
    text.append("    ").append(std::to_string(primes[i])).append("\r\n");
  }
  return text;
}

// Ascending values from `first`, each gap taken in turn from `gaps`.
std::vector<std::int32_t> Ascending(std::int64_t first, std::size_t count,
                                    const std::vector<std::int32_t>& gaps = {2, 4, 2, 4, 6, 2}) {
  std::vector<std::int32_t> values;
  std::int64_t value = first;
  for (std::size_t i = 0; i < count; ++i, value += gaps[i % gaps.size()]) {
    values.push_back(static_cast<std::int32_t>(value));
  }
  return values;
}

std::vector<std::int32_t> Joined(std::initializer_list<std::vector<std::int32_t>> parts) {
  std::vector<std::int32_t> values;
  for (const auto& part : parts) values.insert(values.end(), part.begin(), part.end());
  return values;
}

struct LinesCase {
  const char* name;
  std::int64_t firstPosition;
  std::vector<std::int32_t> primes;
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

enum class Writer { Portable, Batches };

// The batch writer of this CPU, if it has one.
ListBatchWriter BatchWriterOf(Writer writer) {
  return writer == Writer::Batches ? BestListBatchWriter(ReadCpuFeatures()) : nullptr;
}

class ListLinesTest : public ::testing::TestWithParam<std::tuple<LinesCase, Writer>> {
 protected:
  void SetUp() override {
    if (std::get<Writer>(GetParam()) == Writer::Batches &&
        BatchWriterOf(Writer::Batches) == nullptr) {
      GTEST_SKIP() << "this CPU has no batch writer";
    }
  }

  // The lines for the first `count` primes of the case, written into exactly the room promised,
  // followed by guard bytes that must stay untouched.
  std::string Written(std::size_t count) const {
    const LinesCase& c = std::get<LinesCase>(GetParam());
    constexpr char kGuard = '\x7f';
    std::vector<char> buffer(ListLinesRoom(count) + 16, kGuard);
    char* end = WriteListLines(buffer.data(), c.firstPosition, c.primes.data(),
                               static_cast<std::int64_t>(count),
                               BatchWriterOf(std::get<Writer>(GetParam())));
    for (std::size_t i = ListLinesRoom(count); i < buffer.size(); ++i) {
      EXPECT_EQ(buffer[i], kGuard) << "byte " << i << " past the room";
    }
    return std::string(buffer.data(), end);
  }
};

TEST_P(ListLinesTest, MatchesEveryLineFormattedAfresh) {
  const LinesCase& c = std::get<LinesCase>(GetParam());
  EXPECT_EQ(Written(c.primes.size()), ExpectedLines(c.firstPosition, c.primes, c.primes.size()));
}

// Every length of the last batch, and a run cut short at each line of it.
TEST_P(ListLinesTest, EveryShorterCountEndsWhereItShould) {
  const LinesCase& c = std::get<LinesCase>(GetParam());
  for (std::size_t count = 0; count <= std::min<std::size_t>(c.primes.size(), 40); ++count) {
    ASSERT_EQ(Written(count), ExpectedLines(c.firstPosition, c.primes, count)) << count;
  }
}

constexpr std::int32_t kMaxPrime = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinPrime = std::numeric_limits<std::int32_t>::min();

const LinesCase kCases[] = {
    // Positions and primes gain digits from 1 to 5 digits.
    {"FirstOddPrimes", 2, testing::SievedOddPrimes(10'000)},
    // A line of 8 digits from the fifth line of a batch on.
    {"PositionGainsADigitInsideABatch", 9'999'995, Ascending(179'000'001, 64)},
    {"PositionGainsADigitAtABatchEdge", 9'999'993, Ascending(179'000'001, 64)},
    // Nine-digit positions whose first digit changes; then nine digits become ten.
    {"PositionHighDigitsChange", 199'999'990, Ascending(15'485'863, 40)},
    {"PositionGainsATenthDigit", 999'999'987, Ascending(1'000'000'007, 40)},
    {"PositionsReachTwoToThe31", 2'147'483'608, Ascending(kMaxPrime - 80, 41, {2, 1, 3, 2, 2})},
    {"PrimeGainsAnEighthDigit", 600'000, Ascending(9'999'901, 60)},
    {"PrimeGainsANinthDigit", 5'761'000, Ascending(99'999'899, 60)},
    {"PrimeHighDigitChanges", 11'078'000, Ascending(199'999'899, 60)},
    {"PrimeGainsATenthDigit", 50'847'000, Ascending(999'999'899, 60)},
    {"PrimesUpToTheLargest", 105'097'000, Ascending(kMaxPrime - 200, 50, {4})},
    // Every value across each place where the layout changes, the change inside a batch.
    {"ValuesAcrossEveryBoundary", 1'000,
     Joined({Ascending(0, 24, {1}), Ascending(87, 24, {1}), Ascending(9'999'987, 24, {1}),
             Ascending(99'999'987, 24, {1}), Ascending(199'999'987, 24, {1}),
             Ascending(999'999'987, 24, {1}), Ascending(1'099'999'987, 24, {1})})},
    // A prime that jumps by more than any gap, falls, repeats, or is negative or zero; each
    // followed by a stretch long enough for a batch.
    {"PrimesThatFitNoRun", 1,
     Joined({Ascending(3, 20),
             {5'000, 4'000, 4'000, 4'511, 5'023},
             Ascending(5'101, 20),
             {-7, 0, 5, kMinPrime, kMaxPrime, 2, -1},
             Ascending(11, 20),
             {kMaxPrime, kMinPrime}})},
};

INSTANTIATE_TEST_SUITE_P(Cases, ListLinesTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Writer::Portable, Writer::Batches)),
                         [](const auto& info) {
                           const Writer writer = std::get<Writer>(info.param);
                           return std::string(std::get<LinesCase>(info.param).name) +
                                  (writer == Writer::Portable ? "_Portable" : "_Batches");
                         });

// The primes below two million, as the report writes them from slot 1 on.
TEST(ListLinesSieveTest, PrimesBelowTwoMillionMatchWithEveryWriter) {
  const std::vector<std::int32_t> primes = testing::SievedOddPrimes(2'000'000);
  const std::string expected = ExpectedLines(2, primes, primes.size());
  for (const Writer writer : {Writer::Portable, Writer::Batches}) {
    std::vector<char> buffer(ListLinesRoom(primes.size()));
    char* end = WriteListLines(buffer.data(), 2, primes.data(),
                               static_cast<std::int64_t>(primes.size()), BatchWriterOf(writer));
    EXPECT_TRUE(std::string(buffer.data(), end) == expected)
        << (writer == Writer::Portable ? "portable" : "batches");
  }
}

}  // namespace
}  // namespace zorvane
