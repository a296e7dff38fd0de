// Drives the vectorised search: the plain start, the wheel search, and target selection.
#include "search/fast_search.h"

#include "search/cpu_features.h"
#include "search/divisor_tables.h"
#include "search/plain_search.h"
#include "search/search_target_choice.h"
#include "search/wheel_search.h"

namespace zorvane {
namespace {

// The CPU is asked once.
const CpuFeatures& ThisCpu() {
  static const CpuFeatures features = ReadCpuFeatures();
  return features;
}

}  // namespace

void FastSearch(SearchState& state, std::int32_t count, const SearchTarget& target) {
  // The seed 10 has no inverse, and the small-prime stage must never test a prime against
  // itself: the plain loop finds everything up to the largest small prime.
  while (count > 0 && state.Candidate < kLargestSmallPrime) {
    PlainSearch(state, 1);
    --count;
  }
  if (count > 0) count -= target.wheelSearch(state, count);
  // Only candidates beyond the side tables' reach are left for the plain loop.
  if (count > 0) PlainSearch(state, count);
}

std::vector<SearchTarget> SupportedSearchTargets() {
  std::vector<SearchTarget> targets;
  for (const SearchTarget& target : CompiledSearchTargets()) {
    if (CpuRunsSearchTarget(ThisCpu(), target.id)) targets.push_back(target);
  }
  return targets;
}

// The last compiled target needs no CPU feature, so there is always one.
const SearchTarget& DefaultSearchTarget() {
  static const SearchTarget& best = *BestSearchTarget(CompiledSearchTargets(), ThisCpu());
  return best;
}

}  // namespace zorvane
