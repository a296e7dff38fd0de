// A periodic auto-reset waitable timer, high-resolution where the system offers it.
#include "ui/win32/tick_timer.h"

#include <stdexcept>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace zorvane {

namespace {

HANDLE CreateTickTimer() {
  // Plain waitable timers follow the 15.6 ms system tick; the high-resolution kind (Windows 10
  // 1803 and later) keeps to the millisecond. Older systems refuse the flag.
  HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                        TIMER_ALL_ACCESS);
  if (timer == nullptr) timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
  if (timer == nullptr) throw std::runtime_error("no waitable timer for Timer1");
  return timer;
}

}  // namespace

TickTimer::TickTimer(std::chrono::milliseconds interval)
    : interval_(interval), timer_(CreateTickTimer()) {}

TickTimer::~TickTimer() { CloseHandle(timer_); }

void TickTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) {
    CancelWaitableTimer(timer_);
    return;
  }
  // Negative due times are relative, in 100 ns units; setting the timer also clears a tick
  // that was signalled before it was disabled.
  LARGE_INTEGER due{};
  due.QuadPart = -static_cast<LONGLONG>(interval_.count()) * 10'000;
  SetWaitableTimer(timer_, &due, static_cast<LONG>(interval_.count()), nullptr, nullptr, FALSE);
}

bool TickTimer::TakeDueTick(bool signalled) {
  return enabled_ && (signalled || WaitForSingleObject(timer_, 0) == WAIT_OBJECT_0);
}

}  // namespace zorvane
