// Formats times of day with strftime so the user's locale decides the layout.
#include "run/time_of_day.h"

#include <array>

namespace zorvane {

std::string TimeOfDayText(const std::tm& timeOfDay) {
  std::array<char, 128> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), "%X", &timeOfDay);
  return std::string(text.data(), length);
}

}  // namespace zorvane
