// Tests of start, stop, resume and the computing time, against a fake clock.
#include "run/run_control.h"

#include <gtest/gtest.h>

#include <string>

#include "search/search_batch.h"
#include "tests/fake_clock.h"

namespace zorvane {
namespace {

// Records what run control shows on the window.
struct RecordingView final : RunView {
  // Each field starts with what the window shows before run control changes anything. A test can
  // then tell a value that was never set from one that was.
  std::string command1 = "Start";
  std::string command2 = "Report";
  bool command2Visible = false;
  bool timerEnabled = false;
  bool command1Enabled = true;
  std::string label1 = "Prime number";

  // Each setter overwrites its field, so a test sees only the latest call, not the sequence.
  void SetCommand1Caption(std::string_view caption) override { command1 = caption; }
  void SetCommand2Caption(std::string_view caption) override { command2 = caption; }
  void SetCommand2Visible(bool visible) override { command2Visible = visible; }
  void SetTimerEnabled(bool enabled) override { timerEnabled = enabled; }
  void SetCommand1Enabled(bool enabled) override { command1Enabled = enabled; }
  void SetLabel1Caption(std::string_view caption) override { label1 = caption; }
};

class RunControlTest : public ::testing::Test {
 protected:
  // The state is never passed to ResetSearch here. These tests drive only clicks and the fake
  // clock, not the search.
  RunControlTest() : state(2) {}

  // Setting the fake clock first makes the click record exactly `moment`.
  void ClickAt(double moment) {
    clock.moment = moment;
    Command1_Click(state, view, clock);
  }

  SearchState state;
  RecordingView view;
  testing::FakeClock clock;
};

// From Idle the caption is Start. After that, clicks alternate Running and Stopped. The Report
// command keeps its caption and is shown only while Stopped, and the timer runs only while
// Running.
TEST_F(RunControlTest, CaptionsVisibilityAndTimerFollowTheState) {
  struct Step {
    RunState state;
    const char* command1;
    bool command2Visible;
    bool timerEnabled;
  };
  const Step steps[] = {{RunState::Running, "Stop", false, true},
                        {RunState::Stopped, "Resume", true, false},
                        {RunState::Running, "Stop", false, true},
                        {RunState::Stopped, "Resume", true, false}};
  EXPECT_EQ(Command1Caption(state.RunState), "Start");
  for (const Step& step : steps) {
    ClickAt(1.0);
    EXPECT_EQ(state.RunState, step.state);
    EXPECT_EQ(view.command1, step.command1);
    EXPECT_EQ(Command1Caption(state.RunState), step.command1);
    EXPECT_EQ(view.command2, "Report");
    EXPECT_EQ(view.command2Visible, step.command2Visible);
    EXPECT_EQ(view.timerEnabled, step.timerEnabled);
  }
}

// The run goes from 100 to 130, which is 30 s. Resuming at 200 moves StartMoment forward by the 70
// s pause, to 170. Stopping at 215.5 then gives 215.5 - 170 = 45.5, which is 30 + 15.5.
TEST_F(RunControlTest, ResumeExcludesPausedTime) {
  ClickAt(100.0);
  ClickAt(130.0);
  ClickAt(200.0);
  EXPECT_DOUBLE_EQ(state.StartMoment.count(), 170.0);
  ClickAt(215.5);
  EXPECT_DOUBLE_EQ(ComputeElapsedSeconds(state), 45.5);
}

TEST_F(RunControlTest, ElapsedSecondsIsCutToWholeMicroseconds) {
  struct Case {
    double start, stop, elapsed;
  };
  // Values are truncated, not rounded: 12.3456789 gives 12.345678, and 0.5000009 gives 0.5.
  // Moments beyond a day's seconds are not wrapped.
  const Case cases[] = {{0.0, 12.3456789, 12.345678},
                        {5.0, 5.0, 0.0},
                        {1000.25, 1000.7500009, 0.5},
                        {86000.0, 86400.5, 400.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stop);
    state.StartMoment = Seconds(c.start);
    state.StopMoment = Seconds(c.stop);
    EXPECT_DOUBLE_EQ(ComputeElapsedSeconds(state), c.elapsed);
  }
}

// The 9:16 stop and the 10:00 resume leave the start time of day alone. The stop time is taken
// from the last stop only.
TEST_F(RunControlTest, TimesOfDayComeFromTheFirstStartAndTheLatestStop) {
  clock.SetTimeOfDay(9, 15, 0);
  ClickAt(1.0);
  clock.SetTimeOfDay(9, 16, 0);
  ClickAt(2.0);
  clock.SetTimeOfDay(10, 0, 0);
  ClickAt(3.0);
  clock.SetTimeOfDay(10, 30, 45);
  ClickAt(4.0);
  EXPECT_EQ(state.StartTimeOfDay.tm_hour, 9);
  EXPECT_EQ(state.StartTimeOfDay.tm_min, 15);
  EXPECT_EQ(state.StopTimeOfDay, "10:30:45");  // the C locale's %X
}

// Elapsed time comes from the clock's moments, 5020 - 5000 = 20, while the time of day wraps past
// midnight.
TEST_F(RunControlTest, WallClockJumpingBackPastMidnightKeepsTheTrueTime) {
  clock.SetTimeOfDay(23, 59, 50);
  ClickAt(5000.0);
  clock.SetTimeOfDay(0, 0, 10);
  ClickAt(5020.0);
  EXPECT_DOUBLE_EQ(ComputeElapsedSeconds(state), 20.0);
  EXPECT_EQ(state.StopTimeOfDay, "00:00:10");
}

// While Idle, StopSearch changes nothing. While Running it acts like the Stop click and records
// the clock's moment of 4.0.
TEST_F(RunControlTest, StopSearchOnlyActsWhileRunning) {
  StopSearch(state, view, clock);
  EXPECT_EQ(state.RunState, RunState::Idle);
  EXPECT_FALSE(view.command2Visible);
  ClickAt(1.0);
  clock.moment = 4.0;
  StopSearch(state, view, clock);
  EXPECT_EQ(state.RunState, RunState::Stopped);
  EXPECT_EQ(view.command1, "Resume");
  EXPECT_TRUE(view.command2Visible);
  EXPECT_DOUBLE_EQ(state.StopMoment.count(), 4.0);
}

struct TickCase {
  const char* text1;
  const char* label1;  // after one tick right after Start
};

class TimerTickTest : public ::testing::TestWithParam<TickCase> {};

// The tick reads the batch size afresh from the text and shows the latest prime.
TEST_P(TimerTickTest, SearchesTheBatchTheTextNamesAndShowsTheLatestPrime) {
  SearchState state(100);
  ResetSearch(state);
  RecordingView view;
  testing::FakeClock clock;
  Command1_Click(state, view, clock);
  Timer1_Timer(state, view, clock, GetParam().text1);
  EXPECT_EQ(view.label1, GetParam().label1);
  EXPECT_EQ(state.RunState, RunState::Running);
  EXPECT_TRUE(view.command1Enabled);
}

// Only a leading number counts, and its fraction is dropped: "2.9" searches two primes, 3 and 5.
// Text that yields no positive count searches nothing, so the label shows 0.
INSTANTIATE_TEST_SUITE_P(Texts, TimerTickTest,
                         ::testing::Values(TickCase{"5   (Speed/Lag)", "13"}, TickCase{"2.9", "5"},
                                           TickCase{"-5", "0"}, TickCase{"", "0"},
                                           TickCase{"(12)", "0"}));

// The tick that fills the last slot stops the run for good: Resume is disabled, Report shown.
TEST(TimerTickFullTableTest, FillingTheTableStopsAndDisablesCommand1) {
  SearchState state(6);  // room for five primes
  ResetSearch(state);
  RecordingView view;
  testing::FakeClock clock;
  Command1_Click(state, view, clock);
  clock.moment = 2.5;
  // A batch of four leaves one slot free, so the run goes on.
  Timer1_Timer(state, view, clock, "4");
  EXPECT_EQ(state.RunState, RunState::Running);
  // The batch asks for more than the one free slot. The search ends at the fifth prime, 13, and
  // stops the run at the tick's moment of 2.5. Command1 is disabled because a full table cannot be
  // resumed.
  Timer1_Timer(state, view, clock, "1000");
  EXPECT_EQ(view.label1, "13");
  EXPECT_EQ(state.RunState, RunState::Stopped);
  EXPECT_FALSE(view.timerEnabled);
  EXPECT_TRUE(view.command2Visible);
  EXPECT_EQ(view.command1, "Resume");
  EXPECT_FALSE(view.command1Enabled);
  EXPECT_EQ(state.StopMoment, Seconds(2.5));
}

}  // namespace
}  // namespace zorvane
