// The system's own words for the failures the tests provoke, as the platform phrases them.
#pragma once

#include <string>

namespace zorvane::testing {

enum class SystemFailure {
  MissingFolder,  // creating a file in a folder that does not exist
  AccessDenied,   // writing over a file the user may not write
};

std::string SystemReasonText(SystemFailure failure);

}  // namespace zorvane::testing
