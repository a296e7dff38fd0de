// The text of a window, in the program's UTF-8.
#include "ui/win32/win32_text.h"

#include "platform/wide_text.h"

namespace zorvane {

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

std::string WindowTextUtf8(HWND window) { return Utf8Text(WindowText(window)); }

}  // namespace zorvane
