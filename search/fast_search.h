// The search engine SearchBatch uses, and the controls that pin it to one SIMD target.
#pragma once

#include <cstdint>
#include <vector>

#include "search/search_state.h"
#include "search/search_target.h"

namespace zorvane {

// Stores `count` further primes, leaving PrimeTable, PrimeCount and Candidate exactly as
// PlainSearch would; the caller guarantees room for them in the table.
void FastSearch(SearchState& state, std::int32_t count);

// The targets built into this program that this CPU runs, best first; while a target is
// pinned, that one alone.
std::vector<SearchTarget> SupportedSearchTargets();

// Makes FastSearch run on `target` only, for tests and benchmarks; kAnySearchTarget undoes it.
inline constexpr std::int64_t kAnySearchTarget = 0;
void PinSearchTarget(std::int64_t target);

// The target FastSearch runs on now.
const SearchTarget& CurrentSearchTarget();

}  // namespace zorvane
