// Windows: the decimal separator from the user's regional settings.
#include <windows.h>

#include <array>

#include "platform/wide_text.h"
#include "report/decimal_separator.h"

namespace zorvane {

std::string LocaleDecimalSeparator() {
  std::array<wchar_t, 8> separator{};  // the system allows at most four characters
  const int length = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator.data(),
                                       static_cast<int>(separator.size()));
  if (length <= 1) return ".";
  return SystemCodePageText(
      std::wstring_view(separator.data(), static_cast<std::size_t>(length - 1)));
}

}  // namespace zorvane
