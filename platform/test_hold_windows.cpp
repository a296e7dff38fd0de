// The test hold on Windows: the program sets one named event and waits for another, which the
// test (tests/win32/hold_gate) sets.
#include "platform/hold_events_windows.h"
#include "platform/test_hold.h"

namespace zorvane {

namespace {

// The events are made when the program starts, so a test that comes first finds them.
class EventHold final : public Hold {
 public:
  explicit EventHold(const std::string& channel)
      : held_(MakeHoldEvent(channel, kHeldEventSuffix)),
        release_(MakeHoldEvent(channel, kReleaseEventSuffix)) {}
  ~EventHold() override {
    if (held_ != nullptr) CloseHandle(held_);
    if (release_ != nullptr) CloseHandle(release_);
  }
  EventHold(const EventHold&) = delete;
  EventHold& operator=(const EventHold&) = delete;

  // Without the events there is no hold: the waiting test then times out.
  void HoldUntilReleased() override {
    if (held_ == nullptr || release_ == nullptr) return;
    SetEvent(held_);
    WaitForSingleObject(release_, INFINITE);
  }

 private:
  HANDLE held_;
  HANDLE release_;
};

}  // namespace

std::unique_ptr<Hold> OpenTestHold(const std::string& channel) {
  return std::make_unique<EventHold>(channel);
}

}  // namespace zorvane
