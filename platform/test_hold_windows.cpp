// The test hold on Windows: the program sets one named event and waits, for a bounded time, for
// another, which the test (tests/win32/hold_gate) sets.
#include <chrono>
#include <memory>
#include <string>

#include "platform/hold_events_windows.h"
#include "platform/test_hold.h"

namespace zorvane {

namespace {

// The events are made when the program starts, so a test that comes first finds them.
class EventHold final : public Hold {
 public:
  EventHold(HANDLE held, HANDLE release, std::chrono::milliseconds releaseBound)
      : held_(held), release_(release), releaseBound_(releaseBound) {}
  ~EventHold() override {
    CloseHandle(held_);
    CloseHandle(release_);
  }
  EventHold(const EventHold&) = delete;
  EventHold& operator=(const EventHold&) = delete;

  void HoldUntilReleased() override {
    SetEvent(held_);
    // Waits as a message loop would, though no message wakes it: Wine puts a thread's drawing on
    // the screen only when the thread waits so, or paints again 50 ms after its last wait, and a
    // plain wait here would hide from the test the progress it holds to show.
    MsgWaitForMultipleObjects(1, &release_, FALSE, static_cast<DWORD>(releaseBound_.count()), 0);
  }

 private:
  HANDLE held_;
  HANDLE release_;
  std::chrono::milliseconds releaseBound_;
};

}  // namespace

std::unique_ptr<Hold> OpenTestHold(const std::string& channel,
                                   std::chrono::milliseconds releaseBound) {
  HANDLE held = MakeHoldEvent(channel, kHeldEventSuffix);
  HANDLE release = MakeHoldEvent(channel, kReleaseEventSuffix);
  if (held == nullptr || release == nullptr) {
    if (held != nullptr) CloseHandle(held);
    if (release != nullptr) CloseHandle(release);
    return nullptr;
  }
  return std::make_unique<EventHold>(held, release, releaseBound);
}

}  // namespace zorvane
