// What the main window Form1 takes from outside, in either front end, and the check that it
// has been given all of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "report/report_edges.h"
#include "run/clock.h"
#include "search/prime_table.h"

namespace zorvane {

// Gathered so that new edges leave callers alone. `main` makes the real ones, tests pass fakes
// so that no box blocks them. Every pointer is required and outlives the window.
struct Form1Edges {
  Clock* clock = nullptr;
  ReportDialogs* dialogs = nullptr;
  ProgressSink* progress = nullptr;
  EditorLauncher* editor = nullptr;
  std::filesystem::path workingFolder;  // where the report goes
  std::int32_t tableSlots = kPrimeTableSlots;
};

// The edge a Form1Edges pointer names; a missing one throws std::invalid_argument saying
// what Form1 needs.
template <typename Edge>
Edge& Required(Edge* edge, const char* what) {
  if (edge == nullptr) throw std::invalid_argument(std::string("Form1 needs ") + what);
  return *edge;
}

}  // namespace zorvane
