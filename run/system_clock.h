// The real clock: steady_clock for moments, the local wall clock for times of day.
#pragma once

#include "run/clock.h"

namespace zorvane {

class SystemClock final : public Clock {
 public:
  Seconds Moment() override;
  std::tm TimeOfDay() override;
};

}  // namespace zorvane
