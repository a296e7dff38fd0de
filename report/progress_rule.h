// When the report writer tells its observer how far the list has got.
#pragma once

#include <cstdint>
#include <limits>

#include "report/progress_sink.h"

namespace zorvane {

// Before list line i, percentage `step` is announced when i equals
// floor(count / 100 * step), computed in double precision, and the step then advances.
// Counts of 120 or less announce nothing. The milestone is worked out once per step, so
// each line costs one integer comparison, or a writer skips to the next milestone.
class ProgressRule {
 public:
  ProgressRule(std::int32_t primeCount, std::int16_t& step);

  void BeforeLine(std::int64_t i, ProgressSink& progress) {
    if (i == milestone_) {
      Announce(progress);
    }
  }

  // The first line after i before which a percentage is due, or the largest line number when
  // none is; the lines in between pass with nothing announced.
  std::int64_t NextMilestoneAfter(std::int64_t i) const {
    return milestone_ > i ? milestone_ : kNoMilestone;
  }

 private:
  static constexpr std::int32_t kSilentUpTo = 120;
  static constexpr std::int64_t kNoMilestone = std::numeric_limits<std::int64_t>::max();

  void Announce(ProgressSink& progress);
  std::int64_t Milestone() const;

  double hundredth_;
  std::int16_t& step_;
  std::int64_t milestone_ = kNoMilestone;
};

}  // namespace zorvane
