// The three-state run switch; paused time never counts towards the computing time.
#include "run/run_control.h"

#include <cmath>

#include "run/batch_size.h"
#include "run/time_of_day.h"
#include "search/search_batch.h"

namespace zorvane {

namespace {

// StartMoment is read last, after the view updates, so they are not counted as computing time.
void StartSearch(SearchState& state, RunView& view, Clock& clock) {
  state.RunState = RunState::Running;
  view.SetCommand1Caption(Command1Caption(RunState::Running));
  // The caption is reset here but stays hidden until a stop shows the button.
  view.SetCommand2Caption("Report");
  view.SetCommand2Visible(false);
  state.StartTimeOfDay = clock.TimeOfDay();
  view.SetTimerEnabled(true);
  state.StartMoment = clock.Moment();
}

// Example: started at 10 s, stopped at 25 s, resumed at 40 s; the start becomes 25 s, so the 15
// paused seconds never count.
void ResumeSearch(SearchState& state, RunView& view, Clock& clock) {
  state.RunState = RunState::Running;
  // Shifting the start by the pause keeps paused time out of the computing time.
  state.StartMoment = state.StartMoment + (clock.Moment() - state.StopMoment);
  view.SetCommand1Caption(Command1Caption(RunState::Running));
  view.SetTimerEnabled(true);
  view.SetCommand2Visible(false);
}

}  // namespace

std::string_view Command1Caption(RunState state) {
  switch (state) {
    case RunState::Idle:
      return "Start";
    case RunState::Running:
      return "Stop";
    case RunState::Stopped:
      return "Resume";
  }
  // Reached only for a value outside the three enumerators.
  return "Start";
}

void Command1_Click(SearchState& state, RunView& view, Clock& clock) {
  switch (state.RunState) {
    case RunState::Idle:
      StartSearch(state, view, clock);
      break;
    case RunState::Running:
      StopSearch(state, view, clock);
      break;
    case RunState::Stopped:
      ResumeSearch(state, view, clock);
      break;
  }
}

// The guard keeps the first StopMoment and stop time when the call repeats, as it can from
// Timer1_Timer.
void StopSearch(SearchState& state, RunView& view, Clock& clock) {
  if (state.RunState != RunState::Running) return;
  state.RunState = RunState::Stopped;
  view.SetTimerEnabled(false);
  state.StopMoment = clock.Moment();
  state.StopTimeOfDay = TimeOfDayText(clock.TimeOfDay());
  view.SetCommand1Caption(Command1Caption(RunState::Stopped));
  view.SetCommand2Visible(true);
}

// Each tick runs one batch sized by the text box and shows the latest prime. Once the table is
// full, it stops as a manual stop would and disables Command1, so the search cannot resume.
void Timer1_Timer(SearchState& state, RunView& view, Clock& clock, std::string_view text1) {
  SearchBatch(state, ReadBatchSize(text1));
  view.SetLabel1Caption(LatestPrimeText(state));
  if (!state.TableFull()) return;
  StopSearch(state, view, clock);
  view.SetCommand1Enabled(false);
}

// Cuts the time down to whole microseconds: 1.2345678 s gives 1.234567.
double ComputeElapsedSeconds(const SearchState& state) {
  return std::floor((state.StopMoment - state.StartMoment).count() * 1000000.0) / 1000000.0;
}

}  // namespace zorvane
