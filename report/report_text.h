// The lines of the report: the summary and heading above the list, and one list line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "report/decimal_text.h"
#include "search/search_state.h"

namespace zorvane {

// "#", position, four blanks, prime, CR LF; each number is given the room its writer may use.
inline constexpr std::size_t kMaxListLineLength =
    1 + kMaxIntegerTextLength + 4 + kMaxIntegerTextLength + 2;

// Primes (2 included) per second, cut down to three decimals. Without measurable computing
// time (zero seconds, or a quotient that is not finite) the rate is 0 rather than a
// division error.
double PrimesPerSecond(std::int32_t primeCount, double elapsedSeconds);

// Lines 1 to 6: summary, two blank lines, heading and the entry for 2; every line ends in CR LF.
std::string ReportOpening(const SearchState& state, std::string_view decimalSeparator);

// Writes the list line for `prime` at `position` and returns its end; needs
// kMaxListLineLength characters of room.
char* WriteListLine(char* out, std::int64_t position, std::int32_t prime);

}  // namespace zorvane
