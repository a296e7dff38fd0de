// Reads the machine's clocks.
#include "run/system_clock.h"

#include <chrono>

namespace zorvane {

double SystemClock::Moment() {
  const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(sinceEpoch).count();
}

std::tm SystemClock::TimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace zorvane
