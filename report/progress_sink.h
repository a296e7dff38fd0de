// How far the report has got: the progress window implements this, tests record it.
#pragma once

#include <cstdint>

namespace zorvane {

// 0..100 shows the bar at that percentage; 101 and above hide it.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void Progress(std::int16_t Percent) = 0;
};

// For callers that want no progress shown.
class SilentProgress final : public ProgressSink {
 public:
  void Progress(std::int16_t /*Percent*/) override {}
};

}  // namespace zorvane
