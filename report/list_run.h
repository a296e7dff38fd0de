// A run of list lines of one width: every line shows its position and its prime with the same
// digit counts and the same digits above the last eight, so each piece of a line sits at the
// same offset in every line of the run.
#pragma once

#include <cstdint>

#include "report/list_numbers.h"

namespace zorvane {

// How every line of a run shows one of its numbers (0 <= value < 10^10).
struct NumberLayout {
  explicit constexpr NumberLayout(std::int64_t value) {
    int digits = 1;
    std::int64_t power = 10;
    for (; power <= value; power *= 10) ++digits;
    lowDigits = digits < kWordDigits ? digits : kWordDigits;
    highDigits = digits - lowDigits;
    const std::int64_t high = value / kWordModulus;
    highText = high == 0 ? 0 : DigitText(DigitWord(high), highDigits);
    base = high * kWordModulus;
    const std::int64_t smallest = digits == 1 ? 0 : power / 10;
    begin = base > smallest ? base : smallest;
    end = power < base + kWordModulus ? power : base + kWordModulus;
  }

  constexpr int Digits() const { return highDigits + lowDigits; }

  int lowDigits = 0;           // the last digits, which change from line to line: 1 to 8
  int highDigits = 0;          // the digits above those, fixed for the run: 0 to 2
  std::uint64_t highText = 0;  // those as text, first character in the lowest byte
  std::int64_t base = 0;       // the value of the high digits: value - base has lowDigits digits
  std::int64_t begin = 0;      // the values with this layout: begin <= value < end
  std::int64_t end = 0;
};

// The run that the line with `position` and `prime` (0 <= prime) opens, and where each piece of
// its lines starts: "#" at 0, then the position, the gap, the prime and CR LF.
struct ListRun {
  constexpr ListRun(std::int64_t firstPosition, std::int32_t firstPrime)
      : position(firstPosition), prime(firstPrime) {}

  constexpr int PositionAt() const { return 1 + position.highDigits; }
  constexpr int GapAt() const { return 1 + position.Digits(); }
  constexpr int PrimeAt() const { return GapAt() + 4 + prime.highDigits; }
  constexpr int EndAt() const { return GapAt() + 4 + prime.Digits(); }
  constexpr int LineLength() const { return EndAt() + 2; }

  NumberLayout position;
  NumberLayout prime;
};

}  // namespace zorvane
