// A clock the test sets by hand: moments and times of day come from fields.
#pragma once

#include "run/clock.h"

namespace zorvane::testing {

class FakeClock final : public Clock {
 public:
  double moment = 0.0;  // seconds
  std::tm timeOfDay{};

  Seconds Moment() override { return Seconds(moment); }
  std::tm TimeOfDay() override { return timeOfDay; }

  void SetTimeOfDay(int hour, int minute, int second) {
    timeOfDay = std::tm{};
    timeOfDay.tm_hour = hour;
    timeOfDay.tm_min = minute;
    timeOfDay.tm_sec = second;
  }
};

}  // namespace zorvane::testing
