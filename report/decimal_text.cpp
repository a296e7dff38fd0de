// Number-to-text conversions with std::to_chars: fast and independent of the global locale.
#include "report/decimal_text.h"

#include <array>
#include <charconv>

namespace zorvane {

std::string IntegerText(std::int64_t value) {
  std::array<char, kMaxIntegerTextLength> text{};
  return std::string(text.data(), WriteIntegerText(text.data(), value));
}

std::string DoubleText(double value, std::string_view separator) {
  if (value == 0.0) {
    return "0";  // also for -0.0, which would otherwise read "-0"
  }
  // The general format of precision 15 already drops trailing zeros and picks the exponent
  // form exactly outside [1e-4, 1e15).
  std::array<char, 64> text{};
  const auto end =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 15)
          .ptr;
  std::string result;
  for (const char* c = text.data(); c != end; ++c) {
    if (*c == '.') {
      result += separator;
    } else {
      result += *c;
    }
  }
  return result;
}

}  // namespace zorvane
