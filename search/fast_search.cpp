// Drives the vectorised search: the plain start, the wheel search, and target selection.
#include "search/fast_search.h"

#include <atomic>

#include "hwy/targets.h"
#include "search/divisor_tables.h"
#include "search/plain_search.h"
#include "search/search_targets.h"
#include "search/wheel_search.h"

namespace zorvane {
namespace {

// The compiled targets this CPU runs, best first; the CPU is asked once.
const std::vector<CompiledSearchTarget>& RunnableTargets() {
  static const std::vector<CompiledSearchTarget> runnable = [] {
    std::vector<CompiledSearchTarget> targets;
    for (const CompiledSearchTarget& target : CompiledSearchTargets()) {
      if (CpuRunsSearchTarget(target.id)) targets.push_back(target);
    }
    return targets;
  }();
  return runnable;
}

// Tests and benchmarks pin one target for a while; the program never does.
std::atomic<std::int64_t>& PinnedTarget() {
  static std::atomic<std::int64_t> pinned{kAnySearchTarget};
  return pinned;
}

// The pinned target when this CPU runs it, otherwise the best one.
const CompiledSearchTarget& ChosenTarget() {
  const std::vector<CompiledSearchTarget>& runnable = RunnableTargets();
  const std::int64_t pinned = PinnedTarget().load(std::memory_order_relaxed);
  for (const CompiledSearchTarget& target : runnable) {
    if (target.id == pinned) return target;
  }
  // The last compiled target needs no CPU feature, so the list is never empty.
  return runnable.front();
}

}  // namespace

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

WheelSearchFunction ChosenWheelSearch() { return ChosenTarget().wheelSearch; }

std::vector<SearchTarget> SupportedSearchTargets() {
  std::vector<SearchTarget> targets;
  const std::int64_t pinned = PinnedTarget().load(std::memory_order_relaxed);
  for (const CompiledSearchTarget& target : RunnableTargets()) {
    if (pinned == kAnySearchTarget || pinned == target.id) {
      targets.push_back({target.id, hwy::TargetName(target.id)});
    }
  }
  return targets;
}

void PinSearchTarget(std::int64_t target) {
  PinnedTarget().store(target, std::memory_order_relaxed);
}

std::string CurrentSearchTargetName() { return hwy::TargetName(ChosenTarget().id); }

}  // namespace zorvane
