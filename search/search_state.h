// The one record of the program's working state: prime table, counts, run state, clock readings.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

#include "search/prime_table.h"

namespace zorvane {

enum class RunState { Idle, Running, Stopped };

// Moments and spans of the monotonic clock, in seconds.
using Seconds = std::chrono::duration<double>;

struct SearchState {
  explicit SearchState(std::int32_t tableSlots = kPrimeTableSlots) : PrimeTable(tableSlots) {}
  SearchState(const SearchState&) = delete;
  SearchState& operator=(const SearchState&) = delete;

  // Search fields.
  zorvane::PrimeTable PrimeTable;
  std::int32_t PrimeCount = 0;  // primes stored in slots 1..PrimeCount
  std::int64_t Candidate = 1;   // last number tested; odd; the latest prime after a search
  std::int32_t TrialIndex = 0;  // working value of the search
  bool IsComposite = false;     // working value of the search

  // Run control.
  zorvane::RunState RunState = zorvane::RunState::Idle;
  Seconds StartMoment{};      // on the monotonic clock, moved forward by each pause
  Seconds StopMoment{};       // on the monotonic clock, at the latest Stop
  std::tm StartTimeOfDay{};   // local time of the first Start
  std::string StopTimeOfDay;  // local time of the latest Stop, as text

  // Report working values.
  double ElapsedSeconds = 0.0;
  std::int16_t ProgressStep = 0;

  // How many primes the table can store: one per slot from slot 1 up.
  std::int32_t Capacity() const { return PrimeTable.Slots() - 1; }
  bool TableFull() const { return PrimeCount >= Capacity(); }
};

}  // namespace zorvane
