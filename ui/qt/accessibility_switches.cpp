// The switches set in this process's environment, and the environment a child gets without them.
#include "ui/qt/accessibility_switches.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace zorvane {

AccessibilitySwitches AccessibilitySwitches::TurnOn() {
  AccessibilitySwitches switches;
  for (const EnvironmentSwitch& each : kAccessibilitySwitches) {
    const std::string name(each.name);
    // The user's own setting wins, "0" included.
    if (std::getenv(name.c_str()) != nullptr) continue;
    if (::setenv(name.c_str(), std::string(each.value).c_str(), 0) == 0) {
      switches.setHere_.push_back(name);
    }
  }
  return switches;
}

std::vector<std::string> AccessibilitySwitches::ChildEnvironment() const {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    const std::string_view name = variable.substr(0, variable.find('='));
    if (std::find(setHere_.begin(), setHere_.end(), name) == setHere_.end()) {
      environment.emplace_back(variable);
    }
  }
  return environment;
}

}  // namespace zorvane
