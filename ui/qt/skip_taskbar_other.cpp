// Window systems without an X11 taskbar state: the tool-window flag already keeps the button off.
#include <QWidget>

#include "ui/qt/window_system.h"

namespace zorvane {

void SkipTaskbar(QWidget& /*window*/) {}

}  // namespace zorvane
