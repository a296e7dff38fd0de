// Windows: GetLocalTime for the wall clock, GetTimeFormatEx for the user's time format.
#include <windows.h>

#include <array>
#include <cstdio>

#include "platform/wide_text.h"
#include "run/time_of_day.h"

namespace zorvane {

std::tm CurrentTimeOfDay() {
  SYSTEMTIME local{};
  ::GetLocalTime(&local);
  std::tm timeOfDay{};
  timeOfDay.tm_year = local.wYear - 1900;
  timeOfDay.tm_mon = local.wMonth - 1;
  timeOfDay.tm_mday = local.wDay;
  timeOfDay.tm_wday = local.wDayOfWeek;
  timeOfDay.tm_hour = local.wHour;
  timeOfDay.tm_min = local.wMinute;
  timeOfDay.tm_sec = local.wSecond;
  timeOfDay.tm_isdst = -1;
  return timeOfDay;
}

std::string TimeOfDayText(const std::tm& timeOfDay) {
  // GetTimeFormatEx reads only the time fields, but checks them.
  SYSTEMTIME time{};
  time.wYear = 2000;
  time.wMonth = 1;
  time.wDay = 1;
  time.wHour = static_cast<WORD>(timeOfDay.tm_hour);
  time.wMinute = static_cast<WORD>(timeOfDay.tm_min);
  time.wSecond = static_cast<WORD>(timeOfDay.tm_sec);
  std::array<wchar_t, 128> text{};
  const int length = ::GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &time, nullptr, text.data(),
                                       static_cast<int>(text.size()));
  if (length > 1) {
    // The report is single-byte text in the system code page.
    return SystemCodePageText(std::wstring_view(text.data(), static_cast<std::size_t>(length - 1)));
  }
  // A time field out of range: the 24-hour form still says what the record holds.
  std::array<char, 32> fallback{};
  std::snprintf(fallback.data(), fallback.size(), "%02d:%02d:%02d", timeOfDay.tm_hour,
                timeOfDay.tm_min, timeOfDay.tm_sec);
  return fallback.data();
}

}  // namespace zorvane
