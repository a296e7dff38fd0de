// The program's event loop: window messages first, then Timer1's tick when one is due.
#pragma once

namespace zorvane {

class Form1;

// Runs until the main window is closed; returns the program's exit code.
int RunMessageLoop(Form1& form);

}  // namespace zorvane
