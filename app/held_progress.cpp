// The progress sink an end-to-end test can hold still, and the settings that ask for it.
#include "app/held_progress.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/test_hold.h"

namespace zorvane {

HeldProgress::HeldProgress(ProgressSink& window, std::int16_t holdAt, std::unique_ptr<Hold> hold)
    : window_(window), holdAt_(holdAt), hold_(std::move(hold)) {}

// Both progress windows paint before Progress returns, so the test sees the drawn percentage.
void HeldProgress::Progress(std::int16_t Percent) {
  window_.Progress(Percent);
  if (!held_ && Percent >= holdAt_ && Percent <= 100) {
    held_ = true;
    hold_->HoldUntilReleased();
  }
}

std::optional<std::int16_t> ParseHoldPercent(std::string_view text) {
  // from_chars reads the range up to `last`: the text need not end in a null.
  const char* const first = text.data();
  const char* const last = first + text.size();
  int percent = -1;
  const auto [stop, error] = std::from_chars(first, last, percent);
  if (text.empty() || error != std::errc() || stop != last || percent < 0 || percent > 100) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(percent);
}

TestHoldOrWindow::TestHoldOrWindow(ProgressSink& window)
    : TestHoldOrWindow(window, std::getenv("ZORVANE_TEST_HOLD_PERCENT"),
                       std::getenv("ZORVANE_TEST_HOLD")) {}

TestHoldOrWindow::TestHoldOrWindow(ProgressSink& window, const char* percentText,
                                   const char* channel)
    : window_(window) {
  if (percentText == nullptr || channel == nullptr) return;
  const std::optional<std::int16_t> percent = ParseHoldPercent(percentText);
  if (!percent) return;
  std::unique_ptr<Hold> hold = OpenTestHold(channel);
  if (hold) held_ = std::make_unique<HeldProgress>(window, *percent, std::move(hold));
}

}  // namespace zorvane
