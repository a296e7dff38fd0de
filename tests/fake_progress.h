// A progress sink for tests: notes every percentage it is told, in order.
#pragma once

#include <cstdint>
#include <vector>

#include "report/progress_sink.h"

namespace zorvane::testing {

struct RecordingProgress final : ProgressSink {
  std::vector<int> calls;
  void Progress(std::int16_t Percent) override { calls.push_back(Percent); }
};

}  // namespace zorvane::testing
