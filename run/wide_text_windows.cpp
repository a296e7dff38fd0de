// Windows only: WideCharToMultiByte in the two code pages the program needs.
#include "run/wide_text.h"

#include <windows.h>

namespace zorvane {
namespace {

// Asks WideCharToMultiByte twice: first with no buffer for the byte count, then to fill a string
// of exactly that size. Empty input returns at once, before either call.
std::string Convert(std::wstring_view text, UINT codePage) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const int bytes =
      ::WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  // A failed size query returns 0, which leaves the result empty instead of sizing a string from a
  // negative count.
  std::string converted(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
  if (bytes > 0) {
    ::WideCharToMultiByte(codePage, 0, text.data(), length, converted.data(), bytes, nullptr,
                          nullptr);
  }
  return converted;
}

}  // namespace

std::string SystemCodePageText(std::wstring_view text) { return Convert(text, CP_ACP); }

std::string Utf8Text(std::wstring_view text) { return Convert(text, CP_UTF8); }

}  // namespace zorvane
