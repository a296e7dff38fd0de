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
  virtual void SetCommand1Enabled(bool enabled) = 0;
  // Label1 widens to fit the caption.
  virtual void SetLabel1Caption(std::string_view caption) = 0;
};

// "Start", "Stop" or "Resume": the caption of the run button in each state.
std::string_view Command1Caption(RunState state);

// The run button: Idle -> Running, Running -> Stopped, Stopped -> Running.
void Command1_Click(SearchState& state, RunView& view, Clock& clock);

// The Running -> Stopped step on its own, also used when the table fills up.
void StopSearch(SearchState& state, RunView& view, Clock& clock);

// One timer tick: the batch size read from Text1's text, one batch, the latest prime in Label1.
// The tick that fills the table stops the run as a Stop click would and disables Command1 for
// good; the report stays available.
void Timer1_Timer(SearchState& state, RunView& view, Clock& clock, std::string_view text1);

// Running time from the start moment to the latest stop, cut down to whole microseconds.
double ComputeElapsedSeconds(const SearchState& state);

}  // namespace zorvane
