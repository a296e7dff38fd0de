// The search engine SearchBatch uses, and the SIMD targets it can run on.
#pragma once

#include <cstdint>
#include <vector>

#include "search/search_state.h"
#include "search/search_target.h"

namespace zorvane {

// Stores `count` further primes on `target`, leaving PrimeTable, PrimeCount and Candidate
// exactly as PlainSearch would; the caller guarantees room for them in the table and that this
// CPU runs the target.
void FastSearch(SearchState& state, std::int32_t count, const SearchTarget& target);

// The targets built into this program that this CPU runs, best first.
std::vector<SearchTarget> SupportedSearchTargets();

// The best of them, chosen once: the one SearchBatch runs on unless it is given another.
const SearchTarget& DefaultSearchTarget();

}  // namespace zorvane
