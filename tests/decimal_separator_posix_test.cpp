// POSIX only: the report's decimal separator is the C locale's at the moment it is read, "." or
// a decimal comma, and the report's numbers are written with it.
#include <gtest/gtest.h>

#include <array>

#include "report/decimal_separator.h"
#include "report/decimal_text.h"
#include "tests/comma_locale_posix.h"
#include "tests/temp_folder.h"

namespace zorvane {
namespace {

using LocaleDecimalSeparatorTest = testing::TempFolderTest;

// In this order, so that a separator read once and kept would show.
struct SeparatorStep {
  bool comma;
  const char* separator;
  const char* seconds;  // 45.5 as the report writes it
};

constexpr std::array kSteps{SeparatorStep{false, ".", "45.5"}, SeparatorStep{true, ",", "45,5"},
                            SeparatorStep{false, ".", "45.5"}};

TEST_F(LocaleDecimalSeparatorTest, FollowsTheCLocaleInForceAtEachCall) {
  const testing::CommaLocale locale(folder);
  ASSERT_TRUE(locale.Compiled()) << "localedef or the locales package is missing";
  for (const SeparatorStep& step : kSteps) {
    ASSERT_TRUE(locale.Use(step.comma));
    EXPECT_EQ(LocaleDecimalSeparator(), step.separator) << "comma locale: " << step.comma;
    EXPECT_EQ(DoubleText(45.5, LocaleDecimalSeparator()), step.seconds);
  }
}

}  // namespace
}  // namespace zorvane
