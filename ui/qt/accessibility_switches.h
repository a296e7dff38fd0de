// The accessibility switches the program sets for itself before Qt starts: Qt's bridge to the
// accessibility bus stays available when a screen reader is started after the program, and
// GTK's stays out of the process. A child the program starts does not inherit them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

struct EnvironmentSwitch {
  std::string_view name;
  std::string_view value;
};

inline constexpr std::array<EnvironmentSwitch, 2> kAccessibilitySwitches{{
    // Qt 6.4 reads the accessibility bus's status once, at start-up; with this it joins the bus
    // whenever the bus is there, so a screen reader started later hears the program.
    {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
    // Under GNOME Qt loads its GTK theme plugin, and GTK's own bridge would register the process
    // a second time on the bus, as an empty application of the same name.
    {"NO_AT_BRIDGE", "1"},
}};

class AccessibilitySwitches {
 public:
  // Nothing set: a child gets the environment as it is.
  AccessibilitySwitches() = default;

  // Sets each switch the user has not set (to any value). Call before the QApplication is made.
  static AccessibilitySwitches TurnOn();

  // The process's environment, "NAME=value" each, less the switches set here: what a program
  // started from this one is given. A switch the user set is passed on.
  std::vector<std::string> ChildEnvironment() const;

 private:
  std::vector<std::string> setHere_;
};

}  // namespace zorvane
