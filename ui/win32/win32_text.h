// UTF-8 (the core's texts) to UTF-16 (the Windows API's), and the system's reason texts.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace zorvane {

std::wstring ToWide(std::string_view utf8);

// The system's sentence for an error code, e.g. "The system cannot find the file specified.",
// or the code's number when the system has no text for it.
std::string SystemReasonText(DWORD errorCode);

// The whole text of a window (a control's caption or an edit's contents), in UTF-8.
std::string WindowTextUtf8(HWND window);

}  // namespace zorvane
