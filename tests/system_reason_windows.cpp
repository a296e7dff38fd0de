// Windows: the reasons are FormatMessageW's texts for the error codes the calls return.
#include <windows.h>

#include <array>

#include "run/wide_text.h"
#include "tests/system_reason.h"

namespace zorvane::testing {
namespace {

std::string MessageFor(DWORD error) {
  std::array<wchar_t, 512> text{};
  DWORD length =
      ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                       0, text.data(), static_cast<DWORD>(text.size()), nullptr);
  while (length > 0 &&
         (text[length - 1] == L'\n' || text[length - 1] == L'\r' || text[length - 1] == L' ')) {
    --length;
  }
  return Utf8Text(std::wstring_view(text.data(), length));
}

}  // namespace

std::string SystemReasonText(SystemFailure failure) {
  switch (failure) {
    case SystemFailure::MissingFolder:
      return MessageFor(ERROR_PATH_NOT_FOUND);
    case SystemFailure::FolderInTheWay:
      return MessageFor(ERROR_ACCESS_DENIED);
    case SystemFailure::AccessDenied:
      return MessageFor(ERROR_ACCESS_DENIED);
  }
  return {};
}

}  // namespace zorvane::testing
