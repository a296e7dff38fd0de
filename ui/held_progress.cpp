// The progress sink an end-to-end test can hold still, and the environment that asks for it.
#include "ui/held_progress.h"

#include <charconv>
#include <cstdlib>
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
  int percent = -1;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, percent);
  if (text.empty() || error != std::errc() || stop != end || percent < 0 || percent > 100) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(percent);
}

std::unique_ptr<ProgressSink> HoldFromEnvironment(ProgressSink& window) {
  const char* percentText = std::getenv("ZORVANE_TEST_HOLD_PERCENT");
  const char* channel = std::getenv("ZORVANE_TEST_HOLD");
  if (percentText == nullptr || channel == nullptr) return nullptr;
  const std::optional<std::int16_t> percent = ParseHoldPercent(percentText);
  if (!percent) return nullptr;
  return std::make_unique<HeldProgress>(window, *percent, OpenTestHold(channel));
}

}  // namespace zorvane
