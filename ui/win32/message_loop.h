// The program's event loop: window messages first, then Timer1's tick when one is due.
#pragma once

#include <windows.h>

namespace zorvane {

class Form1;

// Runs until the main window is closed; returns the program's exit code.
int RunMessageLoop(Form1& form);

// One message as the loop handles it: an Alt shortcut or Enter in the main window for the
// controller, then Tab and the arrow keys as in a dialog box, then the window the message is for.
// WM_QUIT is the caller's.
void HandleMessage(Form1& form, MSG& message);

}  // namespace zorvane
