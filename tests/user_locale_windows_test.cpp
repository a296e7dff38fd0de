// Windows only: the time-of-day text and the decimal separator follow the user's locale. The
// build runs these under several locales (scripts/wine-run's ZORVANE_WINE_LOCALE).
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/wide_text.h"
#include "report/decimal_separator.h"
#include "run/time_of_day.h"

namespace zorvane {
namespace {

// One locale's expectations: its decimal separator and the text of two fixed times of day.
struct LocaleCase {
  const char* locale;
  const char* separator;
  const char* afternoon;  // 17:05:09
  const char* morning;    // 09:05:07
};

// en-US uses a 12-hour clock with no leading zero on the hour; the other two use 24 hours with a
// padded hour.
constexpr std::array kLocales{
    LocaleCase{"en-GB", ".", "17:05:09", "09:05:07"},
    LocaleCase{"de-DE", ",", "17:05:09", "09:05:07"},
    LocaleCase{"en-US", ".", "5:05:09 PM", "9:05:07 AM"},
};

// The `{}` initializer zeroes every field of the tm; only the time of day is then set.
std::tm TimeAt(int hour, int minute, int second) {
  std::tm time{};
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  return time;
}

TEST(UserLocaleTest, TimeTextAndSeparatorFollowTheUserLocale) {
  std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> name{};
  // The call returns the number of characters written, terminator included, and 0 on failure.
  ASSERT_GT(::GetUserDefaultLocaleName(name.data(), static_cast<int>(name.size())), 0);
  const std::string locale = Utf8Text(name.data());
  for (const LocaleCase& c : kLocales) {
    // Only the row matching the user's locale is checked, and the return ends the test after it.
    if (locale != c.locale) continue;
    EXPECT_EQ(LocaleDecimalSeparator(), c.separator);
    EXPECT_EQ(TimeOfDayText(TimeAt(17, 5, 9)), c.afternoon);
    EXPECT_EQ(TimeOfDayText(TimeAt(9, 5, 7)), c.morning);
    return;
  }
  // Reached only for a locale with no row, so the test is reported as skipped rather than passed.
  GTEST_SKIP() << "no expectations for the locale " << locale;
}

}  // namespace
}  // namespace zorvane
