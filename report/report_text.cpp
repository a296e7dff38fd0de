// Builds the report's lines from the search state.
#include "report/report_text.h"

#include <cmath>

#include "run/time_of_day.h"

namespace zorvane {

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

}  // namespace zorvane
