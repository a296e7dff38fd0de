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

// Passes every call through to the window, and holds once per process: right after the window
// has drawn the first percentage from `holdAt` to 100. Hiding (above 100) never holds.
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

// What the program hands the report as its progress: the window held for an end-to-end test
// when ZORVANE_TEST_HOLD_PERCENT (the percentage) and ZORVANE_TEST_HOLD (the channel) ask for a
// hold the channel can give, otherwise the window as it is. The window must outlive it.
class TestHoldOrWindow {
 public:
  explicit TestHoldOrWindow(ProgressSink& window);
  // The same from the two settings' texts, either of them null when unset.
  TestHoldOrWindow(ProgressSink& window, const char* percentText, const char* channel);

  ProgressSink& Sink() const { return held_ ? *held_ : window_; }

 private:
  ProgressSink& window_;
  std::unique_ptr<HeldProgress> held_;
};

}  // namespace zorvane
