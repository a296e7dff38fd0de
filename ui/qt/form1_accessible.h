// How the main window and its buttons present themselves to assistive technology: the window as
// a frame, and each button and the check box with its Alt shortcut as its action's key binding.
#pragma once

class QAccessibleInterface;
class QObject;

namespace zorvane {

// The interface for `object` if it is Form1 or one of its buttons; nullptr for anything else,
// which Qt then presents as usual.
QAccessibleInterface* Form1Accessible(QObject* object);

}  // namespace zorvane
