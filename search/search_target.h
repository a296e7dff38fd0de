// One SIMD target the search engine is compiled for: how tests, benchmarks and the engine
// itself name it, and its wheel search.
#pragma once

#include <cstdint>
#include <string_view>

#include "search/search_state.h"

namespace zorvane {

using WheelSearchFunction = std::int32_t (*)(SearchState& state, std::int32_t count);

struct SearchTarget {
  std::int64_t id;        // Highway's bit for the target
  std::string_view name;  // "AVX3", "AVX2", "SSE4", "SSSE3", "SSE2" or "EMU128"
  WheelSearchFunction wheelSearch;
};

}  // namespace zorvane
