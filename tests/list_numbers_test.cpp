// Tests of the list's numbers as digit words: sums that carry through every nine, the text a
// word gives, and the layout a run of lines keeps for each number.
#include "report/list_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "report/list_run.h"

namespace zorvane {
namespace {

// The eight bytes of a text word as they stand in memory.
std::string BytesOf(std::uint64_t text) {
  char characters[sizeof text];
  std::memcpy(characters, &text, sizeof text);
  return std::string(characters, sizeof text);
}

// The value a digit word holds, read back digit by digit.
std::int64_t ValueOf(std::uint64_t digits) {
  std::int64_t value = 0;
  for (int digit = kWordDigits - 1; digit >= 0; --digit) {
    const auto byte = static_cast<std::int64_t>((digits >> (8 * digit)) & 0xFF);
    EXPECT_LE(byte, 9) << "digit " << digit;
    value = value * 10 + byte;
  }
  return value;
}

struct SumCase {
  std::int64_t value;
  std::int64_t addend;
  std::int64_t sum;  // modulo 10^8
};

void PrintTo(const SumCase& c, std::ostream* os) { *os << c.value << " + " << c.addend; }

class AddDigitsTest : public ::testing::TestWithParam<SumCase> {};

// The carry must run through every nine, and out of the top digit it is dropped.
TEST_P(AddDigitsTest, AddsInDecimalModuloTenToTheEighth) {
  const SumCase& c = GetParam();
  const std::uint64_t sum = AddDigits(DigitWord(c.value), BiasedAddend(c.addend));
  EXPECT_EQ(ValueOf(sum), c.sum);
  EXPECT_EQ(sum, DigitWord(c.sum));
}

INSTANTIATE_TEST_SUITE_P(
    Sums, AddDigitsTest,
    ::testing::Values(SumCase{0, 0, 0}, SumCase{0, 1, 1}, SumCase{9, 1, 10}, SumCase{99, 1, 100},
                      SumCase{1999, 4, 2003}, SumCase{9973, 34, 10007},
                      SumCase{9'999'991, 9, 10'000'000}, SumCase{12'345'678, 0, 12'345'678},
                      SumCase{5, 511, 516}, SumCase{90, 99, 189}, SumCase{99'999'999, 1, 0},
                      SumCase{99'999'989, 18, 7}, SumCase{79'424'673, 18, 79'424'691}));

TEST(BiasedGapsTest, EveryGapIsItsOwnAddend) {
  for (std::uint32_t gap = 0; gap < kGapLimit; ++gap) {
    ASSERT_EQ(kBiasedGaps[gap], BiasedAddend(gap)) << gap;
    ASSERT_EQ(AddDigits(DigitWord(98'765'432), kBiasedGaps[gap]), DigitWord(98'765'432 + gap))
        << gap;
  }
}

struct TextCase {
  std::int64_t value;
  int length;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }

class DigitTextTest : public ::testing::TestWithParam<TextCase> {};

// The last `length` digits, leading zeros included, and nothing but zero bytes after them.
TEST_P(DigitTextTest, GivesTheLastDigitsFirstCharacterFirst) {
  const TextCase& c = GetParam();
  std::string expected(c.text);
  expected.resize(kWordDigits, '\0');
  EXPECT_EQ(BytesOf(DigitText(DigitWord(c.value), c.length)), expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, DigitTextTest,
                         ::testing::Values(TextCase{7, 1, "7"}, TextCase{42, 2, "42"},
                                           TextCase{1000, 4, "1000"}, TextCase{1000, 3, "000"},
                                           TextCase{3, 8, "00000003"},
                                           TextCase{79'424'691, 8, "79424691"},
                                           TextCase{179'424'691, 8, "79424691"}));

struct LayoutCase {
  std::int64_t value;
  int lowDigits;
  int highDigits;
  const char* highText;
  std::int64_t begin;
  std::int64_t end;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.value; }

class NumberLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// A run keeps a number's digit count and its digits above the last eight; the range of values
// that do ends at the next power of ten or the next change of those digits.
TEST_P(NumberLayoutTest, KeepsTheDigitCountAndTheHighDigits) {
  const LayoutCase& c = GetParam();
  const NumberLayout layout(c.value);
  EXPECT_EQ(layout.lowDigits, c.lowDigits);
  EXPECT_EQ(layout.highDigits, c.highDigits);
  std::string highText(c.highText);
  highText.resize(kWordDigits, '\0');
  EXPECT_EQ(BytesOf(layout.highText), highText);
  EXPECT_EQ(layout.begin, c.begin);
  EXPECT_EQ(layout.end, c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberLayoutTest,
    ::testing::Values(LayoutCase{0, 1, 0, "", 0, 10}, LayoutCase{9, 1, 0, "", 0, 10},
                      LayoutCase{10, 2, 0, "", 10, 100},
                      LayoutCase{99'999'999, 8, 0, "", 10'000'000, 100'000'000},
                      LayoutCase{100'000'000, 8, 1, "1", 100'000'000, 200'000'000},
                      LayoutCase{179'424'691, 8, 1, "1", 100'000'000, 200'000'000},
                      LayoutCase{999'999'999, 8, 1, "9", 900'000'000, 1'000'000'000},
                      LayoutCase{1'000'000'000, 8, 2, "10", 1'000'000'000, 1'100'000'000},
                      LayoutCase{2'147'483'648, 8, 2, "21", 2'100'000'000, 2'200'000'000}));

TEST(ListRunTest, PlacesEachPieceAfterTheOneBefore) {
  // "#10000001    179424691\r\n"
  const ListRun run(10'000'001, 179'424'691);
  EXPECT_EQ(run.PositionAt(), 1);
  EXPECT_EQ(run.GapAt(), 9);
  EXPECT_EQ(run.PrimeAt(), 14);
  EXPECT_EQ(run.EndAt(), 22);
  EXPECT_EQ(run.LineLength(), 24);
}

}  // namespace
}  // namespace zorvane
