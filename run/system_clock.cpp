// Reads the machine's clocks.
#include "run/system_clock.h"

#include <chrono>

#include "run/time_of_day.h"

namespace zorvane {

Seconds SystemClock::Moment() { return std::chrono::steady_clock::now().time_since_epoch(); }

std::tm SystemClock::TimeOfDay() { return CurrentTimeOfDay(); }

}  // namespace zorvane
