// Decimal text of the report's numbers: integers as plain digits, doubles in the locale's style.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvane {

// Longest decimal text of a 64-bit integer, sign included.
inline constexpr std::size_t kMaxIntegerTextLength = 20;

// Writes the digits of value at out (a leading "-" for negatives) and returns the end.
// out must have room for kMaxIntegerTextLength characters. Inline: the report calls it for the
// first line of every run of its list.
inline char* WriteIntegerText(char* out, std::int64_t value) {
  return std::to_chars(out, out + kMaxIntegerTextLength, value).ptr;
}

std::string IntegerText(std::int64_t value);

// At most 15 significant digits, no trailing zeros, separator between the whole and the
// fractional digits. Plain digits for 0.0001 <= |value| < 1e15; outside that range the text
// switches to an exponent ("1.5e+15", "2.5e-05"), because plain digits would either exceed 15
// significant digits or bury them behind a row of zeros. Zero of either sign is "0".
std::string DoubleText(double value, std::string_view separator);

}  // namespace zorvane
