// The user's decimal separator, read when a report is written. One implementation per platform.
#pragma once

#include <string>

namespace zorvane {

// "." or ",", or whatever the user's locale uses; "." when the locale names none.
std::string LocaleDecimalSeparator();

}  // namespace zorvane
