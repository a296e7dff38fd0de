// Which Qt platform to ask for before the application object exists: X11 under XWayland, so
// that compact mode can stay on top.
#pragma once

namespace zorvane {

// What the environment says about the session.
struct SessionEnvironment {
  bool platformChosen = false;  // QT_QPA_PLATFORM is set: the user has picked a platform
  bool wayland = false;         // WAYLAND_DISPLAY is set
  bool x11 = false;             // DISPLAY is set: under Wayland, XWayland is there
};

// True when the program should ask for "xcb": a Wayland session that also offers X11, and no
// platform chosen by the user.
bool ShouldPreferX11(const SessionEnvironment& session);

// Reads the environment and sets QT_QPA_PLATFORM to "xcb" where ShouldPreferX11 says so. Call
// before the QApplication is made.
void PreferX11UnderWayland();

}  // namespace zorvane
