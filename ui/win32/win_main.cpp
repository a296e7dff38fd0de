// The Windows program's start: the common controls, the main window and the message loop.
#include <windows.h>

#include <commctrl.h>

#include "run/system_clock.h"
#include "ui/win32/form1.h"
#include "ui/win32/message_loop.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  // Loads the version 6 controls the manifest asks for, so buttons get the system's look.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  zorvane::SystemClock clock;
  zorvane::Form1 form(instance, clock);
  return zorvane::RunMessageLoop(form);
}
