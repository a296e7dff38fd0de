// The Windows program's start: the common controls, every edge of the main window, the main
// window and the message loop.
#include <windows.h>

#include <commctrl.h>

#include "app/held_progress.h"
#include "report/report_command.h"
#include "run/system_clock.h"
#include "ui/win32/accessible_annotations.h"
#include "ui/win32/editor_launcher.h"
#include "ui/win32/form1.h"
#include "ui/win32/message_box_dialogs.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/template.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  // Loads the version 6 controls the manifest asks for, so buttons get the system's look.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  // What screen readers are told beyond the controls' own texts; outlives both windows.
  zorvane::SystemAnnotations annotations;

  zorvane::SystemClock clock;
  zorvane::MessageBoxDialogs dialogs;
  // The one progress window: made hidden, it shows itself on the first progress it is given.
  zorvane::Template progressWindow(instance, annotations);
  // An end-to-end test may ask for a hold once the window is drawn (ZORVANE_TEST_HOLD...).
  const zorvane::TestHoldOrWindow progress(progressWindow);
  zorvane::NotepadEditorLauncher editor;
  zorvane::Form1 form(instance,
                      zorvane::Form1Edges{.clock = &clock,
                                          .dialogs = &dialogs,
                                          .progress = &progress.Sink(),
                                          .editor = &editor,
                                          .workingFolder = zorvane::WorkingFolder()},
                      annotations);
  // The boxes are modal over the main window, and the progress window stays above it.
  dialogs.SetOwner(form.Handle());
  progressWindow.SetOwner(form.Handle());
  return zorvane::RunMessageLoop(form);
}
