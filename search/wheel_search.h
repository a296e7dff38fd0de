// The vectorised search, compiled once per SIMD target: a pre-sieve by the small primes, then
// the large primes a chunk at a time.
#pragma once

#include <span>

#include "search/search_target.h"

namespace zorvane {

// Every target the wheel search was compiled for, best first; the last one runs on any CPU.
// Each one's wheelSearch stores up to `count` further primes exactly as PlainSearch would. It
// needs Candidate >= kLargestSmallPrime and room for `count` primes, and stops early, returning
// how many it stored, only when the candidates would pass kLargestServedCandidate.
std::span<const SearchTarget> CompiledSearchTargets();

}  // namespace zorvane
