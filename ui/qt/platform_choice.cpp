// The platform choice made from the environment, before Qt reads QT_QPA_PLATFORM.
#include "ui/qt/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace zorvane {

// Wayland has no stay-on-top protocol; X11 has, and XWayland brings it to the same desktop.
bool ShouldPreferX11(const SessionEnvironment& session) {
  return !session.platformChosen && session.wayland && session.x11;
}

void PreferX11UnderWayland() {
  const SessionEnvironment session{.platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM"),
                                   .wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY"),
                                   .x11 = qEnvironmentVariableIsSet("DISPLAY")};
  if (ShouldPreferX11(session)) qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace zorvane
