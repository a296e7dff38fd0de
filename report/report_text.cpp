// Builds the report's lines from the search state.
#include "report/report_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "run/time_of_day.h"

namespace zorvane {
namespace {

// Digits in the decimal texts of first, first + 1, ..., last (1 <= first).
std::uint64_t DigitsFromTo(std::int64_t first, std::int64_t last) {
  std::uint64_t total = 0;
  std::uint64_t digits = 1;
  for (std::int64_t low = 1; low <= last; low *= 10, ++digits) {
    const std::int64_t from = std::max(first, low);
    const std::int64_t to = std::min(last, low * 10 - 1);
    if (from <= to) total += static_cast<std::uint64_t>(to - from + 1) * digits;
  }
  return total;
}

// Digits in the texts of ascending positive values: each value has one digit for every power
// of ten it reaches.
std::uint64_t DigitsOfAscending(const std::int32_t* first, const std::int32_t* last) {
  std::uint64_t total = 0;
  for (std::int64_t power = 1; power <= std::numeric_limits<std::int32_t>::max(); power *= 10) {
    const auto reached = std::lower_bound(first, last, power);
    total += static_cast<std::uint64_t>(last - reached);
  }
  return total;
}

}  // namespace

double PrimesPerSecond(std::int32_t primeCount, double elapsedSeconds) {
  const double rate =
      std::floor((static_cast<double>(primeCount) + 1.0) / elapsedSeconds * 1000.0) / 1000.0;
  return std::isfinite(rate) ? rate : 0.0;
}

std::string ReportOpening(const SearchState& state, std::string_view decimalSeparator) {
  const std::string found = IntegerText(std::int64_t{state.PrimeCount} + 1);
  const std::string seconds = DoubleText(state.ElapsedSeconds, decimalSeparator);
  const std::string rate =
      DoubleText(PrimesPerSecond(state.PrimeCount, state.ElapsedSeconds), decimalSeparator);
  const std::string largest = IntegerText(state.PrimeTable[state.PrimeCount]);
  return "'Zorvane 4' has calculated " + found + " Prime numbers in " + seconds + " seconds. (" +
         rate + " prime numbers per second)\r\n" + "It started at " +
         TimeOfDayText(state.StartTimeOfDay) + " and finished at " + state.StopTimeOfDay + ")\r\n" +
         "\r\n" + "\r\n" + "Here is the complete list of prime numbers up to " + largest + ":\r\n";
}

std::uint64_t ReportListBytes(const SearchState& state) {
  const std::int64_t count = state.PrimeCount;
  // '#', the gap and CR LF on every list line; line 6 adds "1", "2" and its tail.
  const std::uint64_t frame = 1 + kListGap.size() + 2;
  const std::int32_t* primes = state.PrimeTable.Data();
  return frame + 2 + kFirstEntryTail.size() + static_cast<std::uint64_t>(count) * frame +
         DigitsFromTo(2, count + 1) + DigitsOfAscending(primes + 1, primes + 1 + count);
}

std::uint64_t ReportBytes(const SearchState& state, std::string_view decimalSeparator) {
  return ReportOpening(state, decimalSeparator).size() + ReportListBytes(state);
}

}  // namespace zorvane
