// POSIX: the decimal separator of the C locale in force (main sets it from the environment).
#include <clocale>

#include "report/decimal_separator.h"

namespace zorvane {

std::string LocaleDecimalSeparator() {
  const std::lconv* conventions = std::localeconv();
  if (conventions == nullptr || conventions->decimal_point == nullptr ||
      conventions->decimal_point[0] == '\0') {
    return ".";
  }
  return conventions->decimal_point;
}

}  // namespace zorvane
