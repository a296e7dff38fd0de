// Timer1's clock: a periodic waitable timer, because SetTimer's WM_TIMER cannot tick faster than
// about every 10 ms and the search asks for 1 ms.
#pragma once

#include <windows.h>

#include <chrono>

namespace zorvane {

class TickTimer {
 public:
  explicit TickTimer(std::chrono::milliseconds interval);
  ~TickTimer();
  TickTimer(const TickTimer&) = delete;
  TickTimer& operator=(const TickTimer&) = delete;

  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }

  // The handle the message loop waits on beside the message queue.
  HANDLE Handle() const { return timer_; }

  // Whether a tick is due while enabled; takes it, so ticks missed during a long one fold into
  // one. `signalled`: a wait on Handle() has already returned for the timer, which took its
  // signal.
  bool TakeDueTick(bool signalled);

 private:
  std::chrono::milliseconds interval_;
  HANDLE timer_;
  bool enabled_ = false;
};

}  // namespace zorvane
