// POSIX: localtime_r for the wall clock, strftime's %X under the locale set at start-up.
#include <array>

#include "run/time_of_day.h"

namespace zorvane {

std::tm CurrentTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string TimeOfDayText(const std::tm& timeOfDay) {
  std::array<char, 128> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), "%X", &timeOfDay);
  return std::string(text.data(), length);
}

}  // namespace zorvane
