// Tests of the test hold's named events: the program sets "held" and stays held until the test
// sets "release", or until the wait's bound has passed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "platform/hold_events_windows.h"
#include "platform/test_hold.h"

namespace zorvane {
namespace {

// Unique in the Wine prefix or Windows session the tests share.
std::string UniqueChannel(const std::string& test) {
  return "zorvane-hold-test-" + test + "-" + std::to_string(GetCurrentProcessId());
}

// Waits for the program to say it is held.
void ExpectHeld(const std::string& channel) {
  HANDLE held = MakeHoldEvent(channel, kHeldEventSuffix);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(WaitForSingleObject(held, 60'000), WAIT_OBJECT_0);
  CloseHandle(held);
}

void Release(const std::string& channel) {
  HANDLE release = MakeHoldEvent(channel, kReleaseEventSuffix);
  ASSERT_NE(release, nullptr);
  EXPECT_NE(SetEvent(release), 0);
  CloseHandle(release);
}

TEST(TestHoldEventsTest, SetsHeldThenWaitsForRelease) {
  const std::string channel = UniqueChannel("release");
  std::atomic<bool> released = false;
  // Made first, as the program makes its events when it starts.
  const std::unique_ptr<Hold> hold = OpenTestHold(channel);
  ASSERT_NE(hold, nullptr);
  std::thread program([&] {
    hold->HoldUntilReleased();
    released = true;
  });
  ExpectHeld(channel);
  EXPECT_FALSE(released);
  Release(channel);
  program.join();
  EXPECT_TRUE(released);
}

// A program held with no one to let it go goes on by itself once the bound has passed.
TEST(TestHoldEventsTest, GoesOnUnreleasedOnceTheBoundHasPassed) {
  using std::chrono::milliseconds;
  constexpr milliseconds kBound(500);
  const std::string channel = UniqueChannel("bound");
  const std::unique_ptr<Hold> hold = OpenTestHold(channel, kBound);
  ASSERT_NE(hold, nullptr);
  std::promise<void> wentOn;
  std::future<void> goesOn = wentOn.get_future();
  std::thread program([&] {
    hold->HoldUntilReleased();
    wentOn.set_value();
  });
  ExpectHeld(channel);
  const auto heldAt = std::chrono::steady_clock::now();
  const bool returned = goesOn.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  const auto waited = std::chrono::steady_clock::now() - heldAt;
  // A wait without a bound would never end: let it go so that the test does.
  if (!returned) Release(channel);
  program.join();
  EXPECT_TRUE(returned);
  // Seen from here the wait started a little before the hold was noticed, hence the margin.
  EXPECT_GE(waited, kBound / 2);
}

}  // namespace
}  // namespace zorvane
