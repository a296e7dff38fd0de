// Writes the report file Primes.txt from the search state, reporting progress while it writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "search/search_state.h"

namespace zorvane {

inline constexpr const char* kReportFileName = "Primes.txt";

// Called with each percentage 1..100 while the list is written (only above 120 stored primes).
using ProgressObserver = std::function<void(std::int16_t percent)>;

struct WriteResult {
  bool Ok = true;
  // On failure: names the file and the system's reason,
  // e.g. "Could not write Primes.txt: No space left on device".
  std::string Error;
};

// Writes <folder>/Primes.txt, replacing any earlier report only once the new one is complete.
// Reads the table, the counts, ElapsedSeconds and the times of day; reads and advances
// ProgressStep, which the caller sets to 1 first. Changes nothing else in the state.
WriteResult WriteReport(SearchState& state, const ProgressObserver& observer,
                        const std::filesystem::path& folder = ".");

// The same with the decimal separator given, instead of the one of the C locale in force.
WriteResult WriteReport(SearchState& state, const ProgressObserver& observer,
                        const std::filesystem::path& folder, std::string_view decimalSeparator);

}  // namespace zorvane
