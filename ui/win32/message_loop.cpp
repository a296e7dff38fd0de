// One thread waits on the message queue and Timer1 together, so a tick never overlaps a message
// handler and never runs while input is waiting.
#include "ui/win32/message_loop.h"

#include <windows.h>

#include <optional>

#include "ui/win32/form1.h"
#include "ui/win32/key_repeat.h"

namespace zorvane {

namespace {

// Alt and a letter in the main window: one of its shortcuts is taken before the dialog manager
// looks for a control with that access key, finds none (the captions carry no mnemonic) and
// beeps. Held down, the key acts once. One not available now sounds the same warning, once; any
// other letter is left to the system.
bool TakeShortcut(Form1& form, const MSG& message) {
  if (message.message != WM_SYSCHAR || !form.Owns(message.hwnd)) return false;
  if (message.wParam > 0x7F) return false;
  const ShortcutVerdict verdict =
      form.Shortcut(static_cast<char>(message.wParam), PressOf(message.lParam));
  if (Warns(verdict)) MessageBeep(MB_OK);
  return Taken(verdict);
}

// Enter in the main window goes to the controller's Enter rule, not to the dialog manager, which
// would click the default button again on every repeat of a held key.
bool TakeEnter(Form1& form, const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
  if (!form.Owns(message.hwnd)) return false;
  form.Enter(PressOf(message.lParam));
  return true;
}

// Handles every message waiting now. Returns the exit code once the program has been asked to
// end, nothing otherwise.
std::optional<int> HandlePendingMessages(Form1& form) {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
    HandleMessage(form, message);
  }
  return std::nullopt;
}

}  // namespace

void HandleMessage(Form1& form, MSG& message) {
  if (TakeShortcut(form, message) || TakeEnter(form, message)) return;
  // Tab and the arrow keys, as in a dialog box.
  if (IsDialogMessageW(form.Handle(), &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop(Form1& form) {
  TickTimer& timer = form.Timer1();
  for (;;) {
    const HANDLE tick = timer.Handle();
    const DWORD handles = timer.Enabled() ? 1 : 0;
    // MWMO_INPUTAVAILABLE: messages already seen by an earlier peek still wake the wait.
    const DWORD woken = MsgWaitForMultipleObjectsEx(handles, handles != 0 ? &tick : nullptr,
                                                    INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    // A wait satisfied by the timer has reset it: that tick is known only from here.
    const bool ticked = handles != 0 && woken == WAIT_OBJECT_0;
    if (const std::optional<int> exitCode = HandlePendingMessages(form)) {
      return *exitCode;
    }
    // Input came first; a Stop handled just now has disabled the timer and drops the tick.
    if (timer.TakeDueTick(ticked)) form.Timer1_Timer();
  }
}

}  // namespace zorvane
