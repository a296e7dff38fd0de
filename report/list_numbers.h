// The numbers of the report's list as decimal text, advanced in place from line to line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "report/decimal_text.h"

namespace zorvane {

namespace detail {

// Adds one to the number in digits[0, end) of a text of `length` digits; when they are all
// nines the text gains a leading 1 (99 becomes 100). Returns the new length.
inline std::size_t CarryOne(char* digits, std::size_t end, std::size_t length) {
  std::size_t digit = end;
  while (digit > 0 && digits[digit - 1] == '9') digits[--digit] = '0';
  if (digit > 0) {
    ++digits[digit - 1];
    return length;
  }
  std::memmove(digits + 1, digits, length);
  digits[0] = '1';
  return length + 1;
}

}  // namespace detail

// A list line's position, counted up by one per line. Positions are never negative.
class ListPosition {
 public:
  explicit ListPosition(std::int64_t first)
      : length_(static_cast<std::size_t>(WriteIntegerText(digits_, first) - digits_)) {}

  std::string_view Text() const { return {digits_, length_}; }

  void Next() { length_ = detail::CarryOne(digits_, length_, length_); }

 private:
  char digits_[kMaxIntegerTextLength + 1] = {};
  std::size_t length_;
};

// A list line's prime. Consecutive primes differ by little, so the next one is usually the
// previous text with the gap added to its last three digits; any other value is formatted
// afresh, so the text is always the value's own.
class PrimeText {
 public:
  explicit PrimeText(std::int32_t value) { Format(value); }

  std::string_view Text() const { return {digits_, length_}; }

  void Set(std::int32_t value) {
    const std::int64_t gap = std::int64_t{value} - value_;
    // From 1000 up the text has three last digits and no sign.
    if (value_ < 1000 || gap < 0 || gap >= 1000) {
      Format(value);
      return;
    }
    char* last = digits_ + length_ - 3;
    auto sum = static_cast<std::uint32_t>(gap) + 100U * static_cast<std::uint32_t>(last[0] - '0') +
               10U * static_cast<std::uint32_t>(last[1] - '0') +
               static_cast<std::uint32_t>(last[2] - '0');
    if (sum >= 1000) {
      sum -= 1000;
      length_ = detail::CarryOne(digits_, length_ - 3, length_);
      last = digits_ + length_ - 3;
    }
    last[0] = static_cast<char>('0' + sum / 100);
    last[1] = static_cast<char>('0' + sum / 10 % 10);
    last[2] = static_cast<char>('0' + sum % 10);
    value_ = value;
  }

 private:
  void Format(std::int32_t value) {
    length_ = static_cast<std::size_t>(WriteIntegerText(digits_, value) - digits_);
    value_ = value;
  }

  char digits_[kMaxIntegerTextLength + 1] = {};
  std::size_t length_ = 0;
  std::int32_t value_ = 0;
};

}  // namespace zorvane
