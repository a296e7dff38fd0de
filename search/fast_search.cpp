// Drives the vectorised search: the plain start, the wheel search, and target selection.
#include "search/fast_search.h"

#include "hwy/highway.h"
#include "hwy/targets.h"
#include "search/divisor_tables.h"
#include "search/plain_search.h"
#include "search/wheel_search.h"

namespace zorvane {

void FastSearch(SearchState& state, std::int32_t count) {
  // The seed 10 has no inverse, and the small-prime stage must never test a prime against
  // itself: the plain loop finds everything up to the largest small prime.
  while (count > 0 && state.Candidate < kLargestSmallPrime) {
    PlainSearch(state, 1);
    --count;
  }
  if (count > 0) count -= WheelSearch(state, count);
  // Only candidates beyond the side tables' reach are left for the plain loop.
  if (count > 0) PlainSearch(state, count);
}

std::vector<SearchTarget> SupportedSearchTargets() {
  std::vector<SearchTarget> targets;
  for (std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
    targets.push_back({target, hwy::TargetName(target)});
  }
  return targets;
}

void PinSearchTarget(std::int64_t target) {
  hwy::SetSupportedTargetsForTest(target);
  hwy::GetChosenTarget().Update(hwy::SupportedTargets());
}

std::string CurrentSearchTargetName() {
  const auto targets = hwy::SupportedAndGeneratedTargets();
  return targets.empty() ? std::string("none") : hwy::TargetName(targets.front());
}

}  // namespace zorvane
