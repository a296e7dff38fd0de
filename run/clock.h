// The two clock readings run control needs, behind an interface so tests can set the time.
#pragma once

#include <ctime>

#include "search/search_state.h"

namespace zorvane {

class Clock {
 public:
  virtual ~Clock() = default;
  // A moment on a monotonic clock: wall-clock jumps and midnight never disturb the difference
  // of two readings.
  virtual Seconds Moment() = 0;
  // The current local time of day, from the wall clock.
  virtual std::tm TimeOfDay() = 0;
};

}  // namespace zorvane
