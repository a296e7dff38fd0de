// Windows only: UTF-16 text from the system turned into the byte strings the program uses.
#pragma once

#include <string>
#include <string_view>

namespace zorvane {

// In the system's ANSI code page, the single-byte text the report file is written in.
std::string SystemCodePageText(std::wstring_view text);

// In UTF-8, the text of messages shown to the user.
std::string Utf8Text(std::wstring_view text);

}  // namespace zorvane
