// Tests of the batch-size reader: the number a text begins with, floored.
#include "run/batch_size.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zorvane {
namespace {

// `name` becomes the test's suffix through the lambda at the end, so each one must be unique and a
// valid identifier.
struct BatchCase {
  const char* name;
  std::string text;
  double expected;
};

class ReadBatchSizeTest : public ::testing::TestWithParam<BatchCase> {};

// Compared exactly: every expected value is a whole number or an infinity, which a double holds
// exactly.
TEST_P(ReadBatchSizeTest, ReadsTheLeadingNumberFloored) {
  EXPECT_EQ(ReadBatchSize(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// Expected when the digits run past the largest double.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Blanks, tabs and line feeds are skipped anywhere in the number, even after the sign or around
// the point, while a carriage return, no-break space, comma, second point, exponent or radix
// prefix ends it. "2." plus forty nines rounds to 3.0 as a double yet must read 2, so the whole
// part has to be floored before the fraction can round it up.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadBatchSizeTest,
    ::testing::Values(
        BatchCase{"DefaultText", "1000   (Speed/Lag)", 1000},
        BatchCase{"FractionFloorsDown", "2.9", 2},
        BatchCase{"NegativeFractionFloorsAwayFromZero", "-2.1", -3},
        BatchCase{"NegativeWhole", "-5", -5},
        BatchCase{"NegativeZeroFractionStaysWhole", "-7.000", -7}, BatchCase{"PlusSign", "+12", 12},
        BatchCase{"Empty", "", 0}, BatchCase{"Letters", "abc", 0},
        BatchCase{"ParenthesisFirst", "(Speed) 1000", 0},
        BatchCase{"StopsAtParenthesis", "12(", 12}, BatchCase{"BlanksInsideDigits", "1 000", 1000},
        BatchCase{"TabsAndLineFeedsInsideDigits", "\t1\n0\t0 0", 1000},
        BatchCase{"BlankBetweenSignAndDigits", "- 4", -4},
        BatchCase{"BlanksAroundPoint", "3 . 7", 3}, BatchCase{"LeadingPoint", ".9", 0},
        BatchCase{"NegativeLeadingPoint", "-.5", -1}, BatchCase{"LonePoint", ".", 0},
        BatchCase{"LoneSign", "-", 0}, BatchCase{"DoubleSign", "+-5", 0},
        BatchCase{"SecondPointStops", "4.5.6", 4}, BatchCase{"CommaIsNotADecimalPoint", "7,9", 7},
        BatchCase{"CarriageReturnIsNotIgnored", "1\r2", 1},
        BatchCase{"NoBreakSpaceIsNotIgnored", "1\u00a02", 1}, BatchCase{"NoExponent", "1e6", 1},
        BatchCase{"NoRadixPrefix", "0x10", 0},
        BatchCase{"LeadingZeros", "000000000000000000000000000000042", 42},
        BatchCase{"ArabicIndicDigitsAreNotDigits", "\u0661\u0662", 0},
        BatchCase{"FullwidthDigitStops", "5\uff15", 5},
        BatchCase{"BeyondInt32", "3000000000", 3000000000.0},
        BatchCase{"BeyondDouble", "1" + std::string(400, '0'), kInfinity},
        BatchCase{"NegativeBeyondDouble", "-1" + std::string(400, '0') + ".5", -kInfinity},
        BatchCase{"LongFractionOfNinesStillFloors", "2." + std::string(40, '9'), 2}),
    [](const ::testing::TestParamInfo<BatchCase>& info) { return std::string(info.param.name); });

// A million sevens overflows to infinity; a million leading blanks or zeros still leave 25 and 9.
TEST(ReadBatchSize, MegabyteTextsAreReadInOnePass) {
  const std::string digits(1 << 20, '7');
  const std::string blanks = std::string(1 << 20, ' ') + "25";
  const std::string zeros = std::string(1 << 20, '0') + "9";
  // As a double, -3 minus this tiny fraction is exactly -3, yet the expected -4 shows that any
  // nonzero digit after the point must push a negative value down.
  const std::string fraction = "-3." + std::string(1 << 20, '0') + "1";
  EXPECT_EQ(ReadBatchSize(digits), kInfinity);
  EXPECT_EQ(ReadBatchSize(blanks), 25);
  EXPECT_EQ(ReadBatchSize(zeros), 9);
  EXPECT_EQ(ReadBatchSize(fraction), -4);
}

}  // namespace
}  // namespace zorvane
