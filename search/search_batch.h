// The search operations the windows and the report use: reset, one batch, the latest prime.
#pragma once

#include <string>

#include "search/search_state.h"
#include "search/search_target.h"

namespace zorvane {

// Sets PrimeCount to 0, Candidate to 1 and slot 1 to the seed 10.
void ResetSearch(SearchState& state);

// Finds floor(BatchSize) further primes, fewer if the table fills up first.
// Zero, negative and NaN sizes find nothing; a huge size fills the table and stops.
void SearchBatch(SearchState& state, double BatchSize);

// The same on `target`, one of SupportedSearchTargets(), rather than the default one.
void SearchBatch(SearchState& state, double BatchSize, const SearchTarget& target);

// Decimal text of the prime in slot PrimeCount ("0" before the first prime).
std::string LatestPrimeText(const SearchState& state);

}  // namespace zorvane
