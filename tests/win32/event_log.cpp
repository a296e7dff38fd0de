// The recording window, the two hooks and the bounded message pump.
#include "tests/win32/event_log.h"

namespace zorvane::testing {

namespace {

// The same class name registers the window and lets Find locate it again.
constexpr wchar_t kLogClass[] = L"ZorvaneTestEventLog";
// An application's own event number, which no window raises.
constexpr DWORD kMarkerEvent = EVENT_AIA_START;
// The pump's bound; reaching it means the awaited signal never arrived.
constexpr DWORD kPumpMilliseconds = 30'000;

}  // namespace

bool PumpUntil(const std::function<bool()>& done, const std::function<void(MSG&)>& handle) {
  const ULONGLONG deadline = GetTickCount64() + kPumpMilliseconds;
  while (!done()) {
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    // Sleeps until input is queued or the remaining time runs out; MWMO_INPUTAVAILABLE also wakes
    // it for input already in the queue that an earlier peek saw.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
    MSG message{};
    // A WM_QUIT from a closed Form1 is not this pump's to act on.
    while (!done() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message != WM_QUIT) handle(message);
    }
  }
  return true;
}

EventLog::EventLog() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kLogClass;
  RegisterClassExW(&windowClass);
  // HWND_MESSAGE makes a message-only window, which is never shown and is found by FindWindowExW
  // under the same parent.
  window_ = CreateWindowExW(0, kLogClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            windowClass.hInstance, nullptr);
  // The static hook callbacks get no context, so they recover this object from the window's user
  // data.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // WINEVENT_OUTOFCONTEXT delivers events to this thread only while it takes messages, which is
  // why Settle pumps.
  winEvents_ = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, OnWinEvent, GetCurrentProcessId(),
                               GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
  // Sees each message sent to this thread's windows before the window procedure handles it.
  sentMessages_ = SetWindowsHookExW(WH_CALLWNDPROC, OnSent, nullptr, GetCurrentThreadId());
}

EventLog::~EventLog() {
  // The hooks are removed first, so no callback can arrive while the log's window is being
  // destroyed.
  UnhookWindowsHookEx(sentMessages_);
  UnhookWinEvent(winEvents_);
  DestroyWindow(window_);
}

bool EventLog::Settle() {
  // Markers are numbered 1, 2, 3 and so on; Settle waits until the callback has seen the number it
  // just raised.
  const LONG marker = ++markersRaised_;
  // The marker's number travels in the child id, where OnWinEvent reads it back.
  NotifyWinEvent(kMarkerEvent, window_, OBJID_CLIENT, marker);
  return PumpUntil([this, marker] { return markersSeen_ >= marker; });
}

std::size_t EventLog::Count(DWORD event, HWND window) const {
  std::size_t count = 0;
  for (const WinEventRecord& record : events) {
    count += record.event == event && record.window == window ? 1 : 0;
  }
  return count;
}

EventLog* EventLog::Find() {
  const HWND window = FindWindowExW(HWND_MESSAGE, nullptr, kLogClass, nullptr);
  if (window == nullptr) return nullptr;
  return reinterpret_cast<EventLog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void CALLBACK EventLog::OnWinEvent(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG object,
                                   LONG child, DWORD /*thread*/, DWORD /*time*/) {
  EventLog* log = Find();
  if (log == nullptr) return;
  if (event == kMarkerEvent && window == log->window_) {
    // Stores the latest number seen instead of counting, and keeps marker events out of `events`.
    log->markersSeen_ = child;
    return;
  }
  log->events.push_back({event, window, object});
}

LRESULT CALLBACK EventLog::OnSent(int code, WPARAM wParam, LPARAM lParam) {
  // Only HC_ACTION calls carry a message to record; every call is still passed on below.
  EventLog* log = code == HC_ACTION ? Find() : nullptr;
  if (log != nullptr) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    log->sent.push_back({sent->hwnd, sent->message, sent->wParam});
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace zorvane::testing
