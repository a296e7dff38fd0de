// Windows only: UTF-16 text from the system turned into the byte strings the program uses, and
// back, and the system's reason texts.
#pragma once

#include <string>
#include <string_view>

namespace zorvane {

// In the system's ANSI code page, the single-byte text the report file is written in.
std::string SystemCodePageText(std::wstring_view text);

// In UTF-8, the text of messages shown to the user.
std::string Utf8Text(std::wstring_view text);

// UTF-8 (the program's texts) in UTF-16, for the Windows API.
std::wstring ToWide(std::string_view utf8);

// The system's sentence for an error code (a GetLastError value), e.g. "The system cannot find
// the file specified.", without its line break; the code's number when the system has no text.
std::string SystemReasonText(unsigned long errorCode);

}  // namespace zorvane
