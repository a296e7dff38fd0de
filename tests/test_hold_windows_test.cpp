// Tests of the test hold's named events: the program sets "held" and stays held until the test
// sets "release".
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/hold_events_windows.h"
#include "platform/test_hold.h"

namespace zorvane {
namespace {

TEST(TestHoldEventsTest, SetsHeldThenWaitsForRelease) {
  // Unique in the Wine prefix or Windows session the tests share.
  const std::string channel = "zorvane-hold-test-" + std::to_string(GetCurrentProcessId());
  std::atomic<bool> released = false;
  // Made first, as the program makes its events when it starts.
  const std::unique_ptr<Hold> hold = OpenTestHold(channel);
  std::thread program([&] {
    hold->HoldUntilReleased();
    released = true;
  });
  HANDLE held = MakeHoldEvent(channel, kHeldEventSuffix);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(WaitForSingleObject(held, 60'000), WAIT_OBJECT_0);
  CloseHandle(held);
  EXPECT_FALSE(released);
  HANDLE release = MakeHoldEvent(channel, kReleaseEventSuffix);
  ASSERT_NE(release, nullptr);
  EXPECT_NE(SetEvent(release), 0);
  CloseHandle(release);
  program.join();
  EXPECT_TRUE(released);
}

}  // namespace
}  // namespace zorvane
