// The vectorised search: a pre-sieve by the small primes, then the large primes a chunk at a time.
#pragma once

#include <cstdint>

#include "search/search_state.h"

namespace zorvane {

// Stores up to `count` further primes exactly as PlainSearch would, on the CPU's best target.
// Needs Candidate >= kLargestSmallPrime and room for `count` primes; stops early, returning how
// many it stored, only when the candidates would pass kLargestServedCandidate.
std::int32_t WheelSearch(SearchState& state, std::int32_t count);

}  // namespace zorvane
