// What the windows of this thread tell the system, recorded: the WinEvents a screen reader hears
// and the messages sent to the windows. The hooks' callbacks carry no context, so they find the
// one log by its message-only window.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace zorvane::testing {

struct WinEventRecord {
  DWORD event;
  HWND window;
  LONG object;
};

struct SentRecord {
  HWND window;
  UINT message;
  WPARAM wParam;
};

// Handles this thread's messages, each through `handle`, until `done` holds. False after 30 s
// without it: a signal that never came, not a slow machine.
bool PumpUntil(
    const std::function<bool()>& done, const std::function<void(MSG&)>& handle = [](MSG& message) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    });

class EventLog {
 public:
  std::vector<WinEventRecord> events;
  std::vector<SentRecord> sent;

  // Records from here on, for this thread's windows.
  EventLog();
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Delivers every event raised so far: a marker raised now comes back after them. False when
  // the marker never came.
  bool Settle();
  std::size_t Count(DWORD event, HWND window) const;

 private:
  static void CALLBACK OnWinEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object,
                                  LONG child, DWORD thread, DWORD time);
  static LRESULT CALLBACK OnSent(int code, WPARAM wParam, LPARAM lParam);
  static EventLog* Find();

  HWND window_ = nullptr;
  HWINEVENTHOOK winEvents_ = nullptr;
  HHOOK sentMessages_ = nullptr;
  LONG markersRaised_ = 0;
  LONG markersSeen_ = 0;
};

}  // namespace zorvane::testing
