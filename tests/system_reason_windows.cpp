// Windows: the reasons are FormatMessageW's texts for the error codes the calls return.
#include <windows.h>

#include "platform/wide_text.h"
#include "tests/system_reason.h"

namespace zorvane::testing {

std::string SystemReasonText(SystemFailure failure) {
  switch (failure) {
    case SystemFailure::MissingFolder:
      return zorvane::SystemReasonText(ERROR_PATH_NOT_FOUND);
    case SystemFailure::AccessDenied:
      return zorvane::SystemReasonText(ERROR_ACCESS_DENIED);
  }
  return {};
}

}  // namespace zorvane::testing
