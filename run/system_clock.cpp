// Reads the machine's clocks.
#include "run/system_clock.h"

#include <chrono>

#include "run/time_of_day.h"

namespace zorvane {

double SystemClock::Moment() {
  const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(sinceEpoch).count();
}

std::tm SystemClock::TimeOfDay() { return CurrentTimeOfDay(); }

}  // namespace zorvane
