// POSIX: the reasons are strerror's texts.
#include <cerrno>
#include <cstring>

#include "tests/system_reason.h"

namespace zorvane::testing {

std::string SystemReasonText(SystemFailure failure) {
  switch (failure) {
    case SystemFailure::MissingFolder:
      return std::strerror(ENOENT);
    case SystemFailure::AccessDenied:
      return std::strerror(EACCES);
  }
  return {};
}

}  // namespace zorvane::testing
