// The table the window tests give the program: room for 2,000 primes, so a run fills it within a
// few ticks.
#pragma once

#include <cstdint>

namespace zorvane::testing {

inline constexpr std::int32_t kSmallTableSlots = 2001;

}  // namespace zorvane::testing
