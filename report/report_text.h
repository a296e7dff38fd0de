// The lines of the report: the summary and heading above the list, and one list line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The exact size in bytes of the list (line 6 on), from digit counts per power of ten rather
// than from the text itself; the table's primes must ascend, as the search stores them.
std::uint64_t ReportListBytes(const SearchState& state);

// The exact size of the whole report in bytes: the opening's and the list's.
std::uint64_t ReportBytes(const SearchState& state, std::string_view decimalSeparator);

namespace detail {

// Copies a short text in at most two fixed-size moves: a call to memcpy per piece would cost
// more than the list line's whole formatting.
inline char* CopyShortText(char* out, std::string_view text) {
  const char* from = text.data();
  const std::size_t size = text.size();
  if (size >= 8) {
    for (std::size_t done = 0; done + 8 < size; done += 8) std::memcpy(out + done, from + done, 8);
    std::memcpy(out + size - 8, from + size - 8, 8);
  } else if (size >= 4) {
    std::memcpy(out, from, 4);
    std::memcpy(out + size - 4, from + size - 4, 4);
  } else {
    for (std::size_t i = 0; i < size; ++i) out[i] = from[i];
  }
  return out + size;
}

}  // namespace detail

// Writes the list line for the texts of `prime` and its `position`, `tail` before its CR LF, and
// returns its end; needs kMaxListLineLength characters of room.
inline char* WriteListLine(char* out, std::string_view position, std::string_view prime,
                           std::string_view tail = "") {
  *out++ = '#';
  out = detail::CopyShortText(out, position);
  std::memcpy(out, kListGap.data(), kListGap.size());
  out = detail::CopyShortText(out + kListGap.size(), prime);
  out = detail::CopyShortText(out, tail);
  *out++ = '\r';
  *out++ = '\n';
  return out;
}

}  // namespace zorvane
