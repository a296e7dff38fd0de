// The channel between a held program and its end-to-end test, one implementation per platform:
// a FIFO on Linux, two named events on Windows (platform/hold_events_windows.h).
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace zorvane {

// The test's side of a hold.
class Hold {
 public:
  virtual ~Hold() = default;
  // Tells the test that the window is drawn, and returns once the test lets the program go on,
  // or by itself once the hold's bound has passed since the call.
  virtual void HoldUntilReleased() = 0;
};

// How long the program stays held, at the most: far beyond any end-to-end test's own limit, yet
// a program left held by a stray setting is not stuck.
inline constexpr std::chrono::milliseconds kHoldReleaseBound = std::chrono::minutes(5);

// The hold on `channel`, bounded by `releaseBound`, or nullptr when there can be none. On Linux
// the channel is the path of a FIFO the test made, through which the program writes "held" and
// then reads one line; any other path gives no hold and is left as it is. On Windows it is the
// events' common name.
std::unique_ptr<Hold> OpenTestHold(const std::string& channel,
                                   std::chrono::milliseconds releaseBound = kHoldReleaseBound);

}  // namespace zorvane
