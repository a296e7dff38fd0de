// The plain trial-division loop: the reference every faster search must match exactly.
#pragma once

#include <cstdint>

#include "search/search_state.h"

namespace zorvane {

// Stores `count` further primes; the caller guarantees room for them in the table.
void PlainSearch(SearchState& state, std::int32_t count);

}  // namespace zorvane
