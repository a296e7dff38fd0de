// Windows only: the system's UTF-16 in UTF-8 or the ANSI code page and back, and the system's
// reason texts, through WideCharToMultiByte, MultiByteToWideChar and FormatMessageW.
#include "platform/wide_text.h"

#include <windows.h>

#include <limits>

namespace zorvane {
namespace {

std::string Convert(std::wstring_view text, UINT codePage) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const int bytes =
      ::WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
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

std::wstring ToWide(std::string_view utf8) {
  if (utf8.empty() || utf8.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return {};
  }
  const int length = static_cast<int>(utf8.size());
  const int wideLength = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wideLength > 0 ? wideLength : 0), L'\0');
  if (wideLength > 0) {
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), wideLength);
  }
  return wide;
}

std::string SystemReasonText(unsigned long errorCode) {
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, errorCode, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (length == 0 || buffer == nullptr) return "error " + std::to_string(errorCode);
  std::wstring_view text(buffer, length);
  // The system's sentences end in a line break, which would show in a message.
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
    text.remove_suffix(1);
  }
  std::string reason = Utf8Text(text);
  ::LocalFree(buffer);
  return reason;
}

}  // namespace zorvane
