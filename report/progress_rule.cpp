// The progress milestones of the report writer.
#include "report/progress_rule.h"

#include <cmath>

namespace zorvane {

ProgressRule::ProgressRule(std::int32_t primeCount, std::int16_t& step)
    : hundredth_(static_cast<double>(primeCount) / 100.0), step_(step) {
  // At 120 or fewer, the milestone stays at the largest line number, which BeforeLine never
  // reaches.
  if (primeCount > kSilentUpTo) {
    milestone_ = Milestone();
  }
}

void ProgressRule::Announce(ProgressSink& progress) {
  progress.Progress(step_);
  ++step_;
  milestone_ = Milestone();
}

std::int64_t ProgressRule::Milestone() const {
  // For example, 1000 primes at step 3 give floor(10.0 × 3) = 30.
  return static_cast<std::int64_t>(std::floor(hundredth_ * step_));
}

}  // namespace zorvane
