// A progress sink an end-to-end test can hold still: once the progress window has drawn a set
// percentage, the program says so and waits for the test to let it go on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/test_hold.h"
#include "report/progress_sink.h"

namespace zorvane {

// Passes every call through to the window, and holds once per run: right after the window has
// drawn the first percentage from `holdAt` to 100. Hiding (above 100) never holds.
class HeldProgress final : public ProgressSink {
 public:
  HeldProgress(ProgressSink& window, std::int16_t holdAt, std::unique_ptr<Hold> hold);
  void Progress(std::int16_t Percent) override;

 private:
  ProgressSink& window_;
  std::int16_t holdAt_;
  std::unique_ptr<Hold> hold_;
  bool held_ = false;
};

// The percentage to hold at: a whole number from 0 to 100 and nothing else.
std::optional<std::int16_t> ParseHoldPercent(std::string_view text);

// The window wrapped in a hold when ZORVANE_TEST_HOLD_PERCENT (the percentage) and
// ZORVANE_TEST_HOLD (the channel to the test) are both set; nullptr otherwise, and then the
// window is used as it is.
std::unique_ptr<ProgressSink> HoldFromEnvironment(ProgressSink& window);

}  // namespace zorvane
