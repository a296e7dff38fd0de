// Which of the compiled SIMD targets a CPU may run, decided from its features alone: a wrong
// yes is an illegal-instruction crash.
#pragma once

#include <cstdint>
#include <span>

#include "search/cpu_features.h"
#include "search/search_target.h"

namespace zorvane {

// True when `cpu` has every instruction set the target `id` was compiled for and the system
// saves the vector registers it uses; never for a target this rule does not know.
bool CpuRunsSearchTarget(const CpuFeatures& cpu, std::int64_t id);

// The first target of `compiled` (best first) that `cpu` runs; nullptr when it runs none.
const SearchTarget* BestSearchTarget(std::span<const SearchTarget> compiled,
                                     const CpuFeatures& cpu);

}  // namespace zorvane
