// Fuzz target for the report's decimal text of a double: at most 15 significant digits, no
// trailing zeros, the given separator, and the text reads back to the value it was made from.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "report/decimal_text.h"

namespace {

// The digits of the mantissa, without sign, separator and exponent.
std::string Mantissa(const std::string& text, char separator) {
  std::string digits;
  for (const char c : text) {
    if (c == 'e') break;
    if (c >= '0' && c <= '9') digits.push_back(c);
    if (c != separator && c != '-' && (c < '0' || c > '9')) std::abort();
  }
  return digits;
}

void CheckDigits(const std::string& text, char separator) {
  const std::string digits = Mantissa(text, separator);
  const std::size_t first = digits.find_first_not_of('0');
  if (first != std::string::npos && digits.size() - first > 15) std::abort();
  const std::size_t mark = text.find(separator);
  if (mark != std::string::npos) {
    const std::size_t end = text.find('e') == std::string::npos ? text.size() : text.find('e');
    if (end == mark + 1 || text[end - 1] == '0') std::abort();
  }
}

double ReadBack(std::string text, char separator) {
  for (char& c : text) {
    if (c == separator) c = '.';
  }
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double value = 0.0;
  if (size < sizeof value) return 0;
  std::memcpy(&value, data, sizeof value);
  // The report holds neither non-finite nor subnormal numbers, and a subnormal has too few
  // significant bits to keep 15 digits.
  if (!std::isfinite(value) || (value != 0.0 && !std::isnormal(value))) return 0;
  const char separator = size > sizeof value && data[sizeof value] % 2 == 1 ? ',' : '.';

  const std::string text = zorvane::DoubleText(value, std::string(1, separator));
  CheckDigits(text, separator);
  const double back = ReadBack(text, separator);
  // Near the largest double, rounding to 15 digits lands beyond the range of doubles.
  if (std::isinf(back)) return 0;
  // Fifteen significant digits keep the value to within half a unit in the fifteenth digit; the
  // read-back double adds at most a couple of units in its last place.
  if (std::fabs(back - value) > 5.5e-15 * std::fabs(value)) std::abort();
  // Writing the read-back value again gives the same text.
  if (zorvane::DoubleText(back, std::string(1, separator)) != text) std::abort();
  return 0;
}
