// The text of a window, in UTF-16 and UTF-8; platform/wide_text.h holds the other
// conversions.
#pragma once

#include <windows.h>

#include <string>

#include "platform/wide_text.h"

namespace zorvane {

// The whole text of a window (a control's caption or an edit's contents), as the system holds it.
std::wstring WindowText(HWND window);
// The same in UTF-8.
std::string WindowTextUtf8(HWND window);

}  // namespace zorvane
