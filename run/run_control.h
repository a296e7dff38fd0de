// Start, stop and resume of the search, and the computing time of a run.
#pragma once

#include <string_view>

#include "run/clock.h"
#include "search/search_state.h"

namespace zorvane {

// What run control changes on the main window.
class RunView {
 public:
  virtual ~RunView() = default;
  virtual void SetCommand1Caption(std::string_view caption) = 0;
  virtual void SetCommand2Caption(std::string_view caption) = 0;
  virtual void SetCommand2Visible(bool visible) = 0;
  virtual void SetTimerEnabled(bool enabled) = 0;
};

// "Start", "Stop" or "Resume": the caption of the run button in each state.
std::string_view Command1Caption(RunState state);

// The run button: Idle -> Running, Running -> Stopped, Stopped -> Running.
void Command1_Click(SearchState& state, RunView& view, Clock& clock);

// The Running -> Stopped step on its own, also used when the table fills up.
void StopSearch(SearchState& state, RunView& view, Clock& clock);

// Running time from the start moment to the latest stop, cut down to whole microseconds.
double ComputeElapsedSeconds(const SearchState& state);

}  // namespace zorvane
