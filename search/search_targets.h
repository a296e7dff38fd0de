// The SIMD targets the search engine is compiled for, and whether this CPU can run each one.
#pragma once

#include <cstdint>
#include <span>

#include "search/search_state.h"

namespace zorvane {

using WheelSearchFunction = std::int32_t (*)(SearchState& state, std::int32_t count);

struct CompiledSearchTarget {
  std::int64_t id;  // Highway's bit for the target
  WheelSearchFunction wheelSearch;
};

// Every target the wheel search was compiled for, best first; the last one runs anywhere.
std::span<const CompiledSearchTarget> CompiledSearchTargets();

// True when the CPU has every instruction set `id` was compiled for and the system saves the
// vector registers it uses.
bool CpuRunsSearchTarget(std::int64_t id);

// The wheel search of the best target this CPU runs, or of the pinned one (fast_search.cpp).
WheelSearchFunction ChosenWheelSearch();

}  // namespace zorvane
