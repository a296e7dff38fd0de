// What the main window asks of the window system that Qt's widgets do not give in place: the
// screen's DPI, stay-on-top without re-creating, moving or activating a shown window, and whether
// the window system can keep a window on top at all.
#pragma once

#include "ui/window_model.h"

class QWidget;

namespace zorvane {

// The logical DPI of the screen the widget is on, so the window grows with the desktop's scaling.
Dpi ScreenDpi(const QWidget& widget);

// Sets or clears stay-on-top; position, size, visibility and activation stay as they are.
void SetStaysOnTop(QWidget& window, bool onTop);

// False on Wayland, which has no protocol for keeping a window above the others.
bool CanKeepAbove();

}  // namespace zorvane
