// Form1's second source file, its annotations: what it tells assistive technology beyond the
// standard controls (its controls' names, descriptions and shortcuts, the latest prime as Label1's
// description, the run's changes through the live region), and the focus rectangle shown when the
// controller asks.
#include "ui/win32/form1.h"

#include <oleacc.h>

#include "ui/accessibility_model.h"
#include "ui/win32/win32_text.h"

namespace zorvane {

void Form1::AnnotateControls() {
  // An empty text leaves what the control gives by itself: the caption is the name of the
  // buttons and the box.
  for (const ControlAccess& access : kForm1Access) {
    const HWND control = Control(access.id);
    annotations_.SetText(control, AccessibleText::Name, ToWide(access.name));
    annotations_.SetText(control, AccessibleText::Description, ToWide(access.description));
    annotations_.SetText(control, AccessibleText::KeyboardShortcut,
                         ToWide(ShortcutText(access.id)));
  }
  // A static the window draws could otherwise pass for a picture.
  annotations_.SetRole(Control(ControlId::Label1), ROLE_SYSTEM_STATICTEXT);
}

void Form1::ClearAnnotations() {
  for (const ControlSpec& spec : kForm1Controls) annotations_.Clear(Control(spec.id));
  announcer_.ClearAnnotations();
}

void Form1::SetDescription(ControlId id, std::string_view description) {
  const HWND control = Control(id);
  annotations_.SetText(control, AccessibleText::Description, ToWide(description));
  NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void Form1::Announce(std::string_view text) { announcer_.Announce(text); }

// Windows hides the focus rectangle and access keys of a window reached with the mouse until a
// key is pressed.
void Form1::ShowFocusCues() {
  SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL),
               0);
}

}  // namespace zorvane
