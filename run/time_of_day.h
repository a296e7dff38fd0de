// The local time of day and its text in the user's locale. One implementation per platform.
#pragma once

#include <ctime>
#include <string>

namespace zorvane {

// The current local time of day, from the wall clock.
std::tm CurrentTimeOfDay();

// The platform's standard time-of-day text (hours, minutes, seconds) in the user's locale.
std::string TimeOfDayText(const std::tm& timeOfDay);

}  // namespace zorvane
