// A Windows key message as a fresh press or a held key's repeat, for the rule in ui/key_press.h.
#pragma once

#include <windows.h>

#include "ui/key_press.h"

namespace zorvane {

// The messages of a key going down: the key itself and the character it types, with Alt or not.
inline bool IsKeyDown(UINT message) {
  return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_CHAR ||
         message == WM_SYSCHAR;
}

// Bit 30 of a key-down message's lParam: the key was already down, so this is its auto-repeat.
inline KeyPress PressOf(LPARAM keyData) {
  return (keyData & (LPARAM{1} << 30)) != 0 ? KeyPress::Repeat : KeyPress::Fresh;
}

}  // namespace zorvane
