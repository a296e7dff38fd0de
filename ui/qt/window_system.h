// What Qt's window flags cannot do in place: stay-on-top without re-creating, moving or
// activating a shown window, and whether the window system can keep a window on top at all.
#pragma once

class QWidget;

namespace zorvane {

// Sets or clears stay-on-top; position and size stay, the window is shown but not activated.
void SetStaysOnTop(QWidget& window, bool onTop);

// False on Wayland, which has no protocol for keeping a window above the others.
bool CanKeepAbove();

}  // namespace zorvane
