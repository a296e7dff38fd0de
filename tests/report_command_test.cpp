// Tests of the Report button's sequence with scripted answers, a recording progress window and
// a fake editor, writing into a fresh folder per test.
#include "report/report_command.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "report/report_file.h"
#include "search/search_batch.h"
#include "tests/fake_dialogs.h"
#include "tests/fake_editor.h"
#include "tests/fake_progress.h"
#include "tests/temp_folder.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

using testing::Box;
using testing::FakeEditor;
using testing::RecordingProgress;
using testing::ScriptedDialogs;

// The save question, under the program's title, is always the first box the command shows; the
// tests compare the boxes asked against this one and kView.
const Box kSave{std::string(kSaveQuestion), std::string(kAppTitle)};
const Box kView{std::string(kViewQuestion), std::string(kViewTitle)};

// These are the progress calls expected when the bar is shown: 1 to 100 in order, then 101, which
// hides the window. That makes 101 entries in all.
std::vector<int> OneToHundredThenHide() {
  std::vector<int> calls(100);
  std::iota(calls.begin(), calls.end(), 1);
  calls.push_back(101);
  return calls;
}

// The file is read in binary mode so that "\r\n" reaches the tests unchanged. On Windows, text
// mode would turn it into "\n", and the search for "\r\n#" would then find nothing.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A stopped run of `primes` stored primes that computed for 45.5 seconds.
class ReportCommandTest : public ::testing::Test {
 protected:
  // ResetSearch starts from an empty search, and the run is marked stopped. Its start and stop
  // moments lie 45.5 seconds apart (145.5 - 100), which is the ElapsedSeconds the No test expects.
  // Each test gets its own fresh folder.
  ReportCommandTest() : state(2000) {
    folder = testing::FreshTestFolder("report_command");
    ResetSearch(state);
    state.RunState = RunState::Stopped;
    state.StartMoment = Seconds(100.0);
    state.StopMoment = Seconds(145.5);
    state.StartTimeOfDay.tm_hour = 11;
    state.StopTimeOfDay = "11:00:45";
  }
  // The folder is removed with everything in it, so a failed test leaves no report behind for the
  // next one.
  ~ReportCommandTest() override { fs::remove_all(folder); }

  // Every box the command showed was scripted, and every error carries the program's title.
  void TearDown() override {
    // These checks run after every test body, including the parameterised ones derived from this
    // fixture.
    EXPECT_FALSE(dialogs.unscripted) << "a question was asked that should not have been";
    for (const Box& error : dialogs.errors) EXPECT_EQ(error.title, kAppTitle) << error.text;
  }

  // Only the difference from the current PrimeCount is passed to SearchBatch. A second Click with
  // the same count, as in the last test, therefore asks for no further primes. Scripted answers
  // are consumed in order, and any left over mean the command asked fewer questions than scripted.
  void Click(std::int32_t primes, std::initializer_list<Answer> answers) {
    SearchBatch(state, primes - state.PrimeCount);
    dialogs.answers.assign(answers);
    Command2_Click(state, dialogs, progress, editor, folder);
    EXPECT_TRUE(dialogs.answers.empty()) << "a scripted question was never asked";
  }

  // Entries come back as full paths in directory order. The tests compare them only against one
  // path or none, so the order never matters.
  std::vector<fs::path> FolderEntries() const {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path());
    return names;
  }

  fs::path Report() const { return folder / kReportFileName; }

  SearchState state;
  fs::path folder;
  ScriptedDialogs dialogs;
  RecordingProgress progress;
  FakeEditor editor;
};

// The step is set to 37 beforehand so the test can show the command puts it back to 1 even when
// the answer is No and nothing is written.
TEST_F(ReportCommandTest, NoWritesNothingShowsNoProgressAndAsksNothingMore) {
  state.ProgressStep = 37;
  Click(500, {Answer::No});
  EXPECT_EQ(dialogs.asked, std::vector<Box>{kSave});
  EXPECT_TRUE(FolderEntries().empty());
  EXPECT_TRUE(progress.calls.empty());
  EXPECT_TRUE(editor.opened.empty());
  EXPECT_EQ(state.ElapsedSeconds, 45.5);
  EXPECT_EQ(state.ProgressStep, 1);
}

struct ProgressCase {
  std::int32_t primes;
  bool barShown;
};

class ReportProgressTest : public ReportCommandTest,
                           public ::testing::WithParamInterface<ProgressCase> {};

// Each case stores `primes` primes and answers Yes to saving and No to viewing. The bar appears
// only above 120 primes; at or below that, the window gets just the hiding call 101.
TEST_P(ReportProgressTest, YesWritesTheFileAndShowsProgressOnlyAbove120Primes) {
  Click(GetParam().primes, {Answer::Yes, Answer::No});
  EXPECT_EQ(dialogs.asked, (std::vector<Box>{kSave, kView}));
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_EQ(FolderEntries(), std::vector<fs::path>{Report()});
  // The list ends with the entry for the last stored prime.
  const std::string text = ReadBytes(Report());
  // The last line starting with "#" must be the entry numbered primes + 1. For 3 stored primes,
  // that is "#4" followed by four spaces.
  EXPECT_EQ(text.rfind("\r\n#" + std::to_string(GetParam().primes + 1) + "    "),
            text.rfind("\r\n#"));
  EXPECT_EQ(progress.calls, GetParam().barShown ? OneToHundredThenHide() : std::vector<int>{101});
  EXPECT_TRUE(editor.opened.empty());
}

// 120 and 121 sit on either side of the point where the bar starts to show.
INSTANTIATE_TEST_SUITE_P(Counts, ReportProgressTest,
                         ::testing::Values(ProgressCase{0, false}, ProgressCase{3, false},
                                           ProgressCase{120, false}, ProgressCase{121, true},
                                           ProgressCase{1500, true}),
                         [](const auto& info) { return std::to_string(info.param.primes); });

TEST_F(ReportCommandTest, YesToViewingOpensTheAbsolutePathOfTheReport) {
  Click(10, {Answer::Yes, Answer::Yes});
  ASSERT_EQ(editor.opened.size(), 1U);
  EXPECT_TRUE(editor.opened[0].is_absolute());
  // fs::equivalent compares the files themselves, so the check holds however the absolute path
  // happens to be spelled.
  EXPECT_TRUE(fs::equivalent(editor.opened[0], Report()));
  EXPECT_TRUE(dialogs.errors.empty());
}

TEST(ReportPathTest, IsAbsoluteAndNormalised) {
  const fs::path cwd = fs::current_path();
  // A relative folder is resolved against the current folder and normalised, so "a/../b/." comes
  // out as cwd/b.
  EXPECT_EQ(ReportPath("."), cwd / "Primes.txt");
  EXPECT_EQ(ReportPath("a/../b/."), cwd / "b" / "Primes.txt");
  // An absolute folder stays as given ("/" on POSIX, the drive's root on Windows).
  const fs::path elsewhere = cwd.root_path() / "tmp" / "x";
  EXPECT_EQ(ReportPath(elsewhere), elsewhere / "Primes.txt");
}

// A folder that has gone from under the program gives "." rather than a throw.
TEST(WorkingFolderTest, IsTheCurrentFolderOrDotOnceItHasGone) {
  const fs::path start = fs::current_path();
  EXPECT_EQ(WorkingFolder(), start);
  // A random suffix keeps this folder from colliding with one left by an earlier run.
  const fs::path gone =
      fs::temp_directory_path() / ("zorvane-gone-" + std::to_string(std::random_device{}()));
  fs::create_directory(gone);
  fs::current_path(gone);
  std::error_code removal;
  fs::remove(gone, removal);
  if (removal) {
    fs::current_path(start);
    fs::remove(gone);
    GTEST_SKIP() << "this system keeps a working folder from being removed (Windows does)";
  }
  const fs::path folder = WorkingFolder();
  // The starting folder is restored before the check, so even a failed expectation leaves later
  // tests running in an existing folder.
  fs::current_path(start);
  EXPECT_EQ(folder, fs::path("."));
}

TEST_F(ReportCommandTest, FailedLaunchSaysSoAndNamesTheFullPath) {
  // Setting this makes the fake editor refuse to start. The error text must then carry both the
  // report's absolute path and the opener's own words.
  editor.result = {false, "xdg-open could not be started"};
  Click(10, {Answer::Yes, Answer::Yes});
  ASSERT_EQ(dialogs.errors.size(), 1U);
  EXPECT_NE(dialogs.errors[0].text.find(ReportPath(folder).string()), std::string::npos);
  EXPECT_NE(dialogs.errors[0].text.find("xdg-open could not be started"), std::string::npos);
}

// An opener that started but then failed (no program for text files) is reported when it ends,
// in the same words as one that could not start.
TEST_F(ReportCommandTest, OpenerFailingLaterSaysSoAndNamesTheFullPath) {
  Click(10, {Answer::Yes, Answer::Yes});
  EXPECT_TRUE(dialogs.errors.empty());
  // No error exists when Click returns. It appears only once FailLater reports the opener's end,
  // and its wording must match that of a failed start.
  editor.FailLater("xdg-open: no method available for opening it (exit status 3)");
  ASSERT_EQ(dialogs.errors.size(), 1U);
  EXPECT_EQ(dialogs.errors[0].text, "Could not open " + ReportPath(folder).string() +
                                        " in a text editor: xdg-open: no method available for "
                                        "opening it (exit status 3)");
}

// How a write is made to fail: the report's name is taken by a folder, or the folder is missing.
enum class Obstacle { FolderNamedLikeTheReport, MissingFolder };

class ReportFailureTest : public ReportCommandTest,
                          public ::testing::WithParamInterface<Obstacle> {};

// Either Primes.txt is already a folder, or the target folder does not exist. In both cases only
// the save question is asked and a single error names the file. The last progress call, 101, hides
// the window, and the search state stays unchanged.
TEST_P(ReportFailureTest, FailedWriteHidesProgressShowsTheReasonAndAsksNoMore) {
  fs::path target = folder;
  if (GetParam() == Obstacle::FolderNamedLikeTheReport) fs::create_directory(Report());
  if (GetParam() == Obstacle::MissingFolder) target = folder / "missing";
  SearchBatch(state, 500);
  dialogs.answers = {Answer::Yes};
  Command2_Click(state, dialogs, progress, editor, target);

  EXPECT_EQ(dialogs.asked, std::vector<Box>{kSave});
  ASSERT_EQ(dialogs.errors.size(), 1U);
  EXPECT_NE(dialogs.errors[0].text.find("Primes.txt"), std::string::npos) << dialogs.errors[0].text;
  ASSERT_FALSE(progress.calls.empty());
  EXPECT_EQ(progress.calls.back(), 101);
  EXPECT_TRUE(editor.opened.empty());
  // Nothing half-written is left behind, and a folder in the way is left alone.
  const std::vector<fs::path> expected = GetParam() == Obstacle::FolderNamedLikeTheReport
                                             ? std::vector<fs::path>{Report()}
                                             : std::vector<fs::path>{};
  EXPECT_EQ(FolderEntries(), expected);
  EXPECT_EQ(state.PrimeCount, 500);
  EXPECT_EQ(state.RunState, RunState::Stopped);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ReportFailureTest,
                         ::testing::Values(Obstacle::FolderNamedLikeTheReport,
                                           Obstacle::MissingFolder),
                         [](const auto& info) {
                           // The generator returns readable test names for the two obstacles
                           // instead of numeric indices.
                           return info.param == Obstacle::MissingFolder
                                      ? "MissingFolder"
                                      : "FolderNamedLikeTheReport";
                         });

TEST_F(ReportCommandTest, TwoReportsInARowAreByteForByteIdentical) {
  Click(300, {Answer::Yes, Answer::No});
  const std::string first = ReadBytes(Report());
  Click(300, {Answer::Yes, Answer::No});
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(ReadBytes(Report()), first);
  // Both clicks store 300 primes, which is above 120, so each shows the full bar. That gives 2 x
  // 101 = 202 progress calls.
  EXPECT_EQ(progress.calls.size(), 2 * OneToHundredThenHide().size());
}

}  // namespace
}  // namespace zorvane
