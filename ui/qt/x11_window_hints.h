// What the main window tells an X11 window manager that Qt has no call for, and what the window
// manager tells back: whether the taskbar and the window switchers list the window, and when
// the frame it draws around the window changes. No-ops on other platforms.
#pragma once

class QByteArray;
class QWidget;

namespace zorvane {

// Lists the window in the taskbar, the pager and the window switchers (KWin's included), or
// leaves it out of them. Before the window is first shown the wish is written into its state;
// afterwards the window manager is asked.
void SetListedInSwitchers(QWidget& window, bool listed);

// Whether a native event (QWidget::nativeEvent) says that the window manager has put new frame
// extents on `window`. Qt reads them only after this event has passed the widget.
bool IsFrameExtentsChange(const QWidget& window, const QByteArray& eventType, void* message);

}  // namespace zorvane
