// What Qt's window flags cannot do in place: no taskbar button, and stay-on-top without
// re-creating, moving or activating a shown window.
#pragma once

class QWidget;

namespace zorvane {

// Marks the window skip-taskbar and skip-pager. Call before the first show; X11 only, a no-op
// on other platforms.
void SkipTaskbar(QWidget& window);

// Sets or clears stay-on-top; position and size stay, the window is shown but not activated.
void SetStaysOnTop(QWidget& window, bool onTop);

}  // namespace zorvane
