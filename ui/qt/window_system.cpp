// The screen's DPI, and stay-on-top through the native window's flags, in place.
#include "ui/qt/window_system.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zorvane {

Dpi ScreenDpi(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  if (screen == nullptr) return Dpi{};
  return Dpi{screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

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
}

bool CanKeepAbove() {
  // "wayland", "wayland-egl" and the other Wayland plugins alike.
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace zorvane
