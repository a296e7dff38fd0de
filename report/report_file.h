// Writes the report file Primes.txt from the search state, reporting progress while it writes.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/outcome.h"
#include "report/progress_sink.h"
#include "search/search_state.h"

namespace zorvane {

inline constexpr const char* kReportFileName = "Primes.txt";

// Writes <folder>/Primes.txt, replacing any earlier report only once the new one is complete.
// Tells `progress` each percentage 1..100 while the list is written (only above 120 primes).
// Reads the table, the counts, ElapsedSeconds and the times of day; reads and advances
// ProgressStep, which the caller sets to 1 first. Changes nothing else in the state.
Outcome WriteReport(SearchState& state, ProgressSink& progress,
                    const std::filesystem::path& folder = ".");

// The same with the decimal separator given, instead of the one of the C locale in force.
Outcome WriteReport(SearchState& state, ProgressSink& progress, const std::filesystem::path& folder,
                    std::string_view decimalSeparator);

}  // namespace zorvane
