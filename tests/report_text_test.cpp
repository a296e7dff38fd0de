// Tests of the report's number texts, the rate and the list line.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "report/decimal_text.h"
#include "report/report_text.h"

namespace zorvane {
namespace {

struct DoubleCase {
  double value;
  const char* separator;
  const char* text;
};

void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.text; }

class DoubleTextTest : public ::testing::TestWithParam<DoubleCase> {};

// The expected texts keep at most fifteen significant digits. 2/3 rounds at the fifteenth digit to
// 0.666666666666667, and 0.1 + 0.2 loses its binary noise to read 0.3. Fifteen integer digits stay
// plain, but 1e15 turns to 1e+15; 0.0001 stays plain while 0.000015 becomes 1.5e-05. Negative zero
// prints as 0.
TEST_P(DoubleTextTest, KeepsFifteenDigitsWithoutTrailingZeros) {
  EXPECT_EQ(DoubleText(GetParam().value, GetParam().separator), GetParam().text);
}

// The separator replaces only the decimal point, in plain and in exponent form alike. A whole
// number such as 2 has no point to replace.
INSTANTIATE_TEST_SUITE_P(
    Values, DoubleTextTest,
    ::testing::Values(DoubleCase{45.5, ".", "45.5"}, DoubleCase{2.0, ".", "2"},
                      DoubleCase{0.0, ".", "0"}, DoubleCase{-0.0, ".", "0"},
                      DoubleCase{-2.5, ".", "-2.5"}, DoubleCase{0.087, ".", "0.087"},
                      DoubleCase{0.1 + 0.2, ".", "0.3"},
                      DoubleCase{2.0 / 3.0, ".", "0.666666666666667"},
                      DoubleCase{1234567.891, ".", "1234567.891"},
                      DoubleCase{123456789012345.0, ".", "123456789012345"},
                      DoubleCase{1e15, ".", "1e+15"}, DoubleCase{0.0001, ".", "0.0001"},
                      DoubleCase{0.000015, ".", "1.5e-05"}, DoubleCase{45.5, ",", "45,5"},
                      DoubleCase{0.000015, ",", "1,5e-05"}, DoubleCase{2.0, ",", "2"}));

// The int64 minimum has no positive counterpart in int64, so its digits must come out without
// negating the value first.
TEST(IntegerTextTest, WritesPlainDigitsWithSignForNegatives) {
  EXPECT_EQ(IntegerText(0), "0");
  EXPECT_EQ(IntegerText(-7), "-7");
  EXPECT_EQ(IntegerText(179424691), "179424691");
  EXPECT_EQ(IntegerText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

struct RateCase {
  std::int32_t primeCount;
  double elapsedSeconds;
  double rate;
};

void PrintTo(const RateCase& c, std::ostream* os) {
  *os << c.primeCount << " in " << c.elapsedSeconds;
}

class PrimesPerSecondTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(PrimesPerSecondTest, CutsTheRateToThreeDecimals) {
  EXPECT_EQ(PrimesPerSecond(GetParam().primeCount, GetParam().elapsedSeconds), GetParam().rate);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, PrimesPerSecondTest,
    ::testing::Values(RateCase{90, 45.5, 2.0}, RateCase{3, 45.5, 0.087}, RateCase{0, 3.0, 0.333},
                      // A run across midnight leaves a negative time, hence a negative rate.
                      RateCase{9, -5.0, -2.0}, RateCase{0, -3.0, -0.334},
                      // No measurable computing time: 0 instead of a division error.
                      RateCase{0, 0.0, 0.0}, RateCase{10, -0.0, 0.0}, RateCase{10, 1e-320, 0.0},
                      RateCase{10, std::nan(""), 0.0}));

struct ListLineCase {
  std::int64_t position;
  std::int32_t prime;
  const char* line;
};

void PrintTo(const ListLineCase& c, std::ostream* os) { *os << c.position; }

class ListLineTest : public ::testing::TestWithParam<ListLineCase> {};

// WriteListLine fills a buffer of kMaxListLineLength and returns the end of what it wrote, so the
// expected line is the text up to that pointer, CRLF included.
TEST_P(ListLineTest, PutsFourBlanksBetweenPositionAndPrime) {
  std::array<char, kMaxListLineLength> text{};
  char* end = WriteListLine(text.data(), std::to_string(GetParam().position),
                            std::to_string(GetParam().prime));
  EXPECT_EQ(std::string(text.data(), end), GetParam().line);
}

// The last case uses position 2^31, one past the int32 range, because positions are int64 while
// primes are int32.
INSTANTIATE_TEST_SUITE_P(
    Lines, ListLineTest,
    ::testing::Values(ListLineCase{2, 3, "#2    3\r\n"}, ListLineCase{10, 29, "#10    29\r\n"},
                      ListLineCase{10000001, 179424691, "#10000001    179424691\r\n"},
                      ListLineCase{2147483648, 2147483647, "#2147483648    2147483647\r\n"}));

}  // namespace
}  // namespace zorvane
