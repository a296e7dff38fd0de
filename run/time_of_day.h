// Text form of a time of day: the C library's %X under the locale set at start-up.
#pragma once

#include <ctime>
#include <string>

namespace zorvane {

std::string TimeOfDayText(const std::tm& timeOfDay);

}  // namespace zorvane
