// Stay-on-top through the native window's flags, in place.
#include "ui/qt/window_system.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace zorvane {

void SetStaysOnTop(QWidget& window, bool onTop) {
  QWindow* handle = window.windowHandle();
  if (handle == nullptr) {
    // Not created yet: the widget's flags are simply taken at creation.
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  } else {
    // The widget's setWindowFlag would hide, re-create and activate a shown window; the
    // native window changes the state in place. The widget's copy must follow.
    handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
    window.overrideWindowFlags(handle->flags());
  }
  if (!window.isVisible()) {
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.show();
  }
}

bool CanKeepAbove() {
  // "wayland", "wayland-egl" and the other Wayland plugins alike.
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace zorvane
