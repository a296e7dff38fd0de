// The lines of the report: the summary and heading above the list, and one list line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "report/decimal_text.h"
#include "search/search_state.h"

namespace zorvane {

// Between a list line's position and its prime.
inline constexpr std::string_view kListGap = "    ";
// The entry for 2 (line 6) ends in a blank that the lines after it do not have.
inline constexpr std::string_view kFirstEntryTail = " ";

// "#", position, the gap, prime, an optional tail, CR LF; each number is given the room its
// writer may use.
inline constexpr std::size_t kMaxListLineLength = 1 + kMaxIntegerTextLength + kListGap.size() +
                                                  kMaxIntegerTextLength + kFirstEntryTail.size() +
                                                  2;

// Primes (2 included) per second, cut down to three decimals. Without measurable computing
// time (zero seconds, or a quotient that is not finite) the rate is 0 rather than a
// division error.
double PrimesPerSecond(std::int32_t primeCount, double elapsedSeconds);

// Lines 1 to 5: summary, two blank lines and the heading; every line ends in CR LF.
std::string ReportOpening(const SearchState& state, std::string_view decimalSeparator);

// The exact size of the whole report in bytes, from digit counts per power of ten rather than
// from the text itself; the table's primes must ascend, as the search stores them.
std::uint64_t ReportBytes(const SearchState& state, std::string_view decimalSeparator);

// Writes the list line for `prime` at `position`, `tail` before its CR LF, and returns its end;
// needs kMaxListLineLength characters of room.
char* WriteListLine(char* out, std::int64_t position, std::int32_t prime,
                    std::string_view tail = "");

}  // namespace zorvane
