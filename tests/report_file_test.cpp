// Tests of the report writer: exact file contents, progress milestones, replacing the old
// report and what remains after failures.
#include "report/report_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "report/path_text.h"
#include "report/progress_rule.h"
#include "tests/fake_progress.h"
#include "tests/odd_prime_sieve.h"
#include "tests/report_file_fixture.h"
#include "tests/system_reason.h"

namespace zorvane {
namespace {

// Fill gets the count and the seconds; the whole written file must equal the named file in
// ZORVANE_GOLDEN_DIR.
struct GoldenCase {
  std::int32_t primeCount;
  double elapsedSeconds;
  const char* golden;
};

// Google Test prints a parameter with this overload, so a failing case is shown by its golden file
// name.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.golden; }

class ReportGoldenTest : public ReportFileTest, public ::testing::WithParamInterface<GoldenCase> {};

// The default separator "." is used, so the goldens hold the decimal point.
TEST_P(ReportGoldenTest, WritesTheFileByteForByte) {
  Fill(GetParam().primeCount, GetParam().elapsedSeconds);
  ASSERT_TRUE(Write().Ok);
  EXPECT_EQ(ReportText(), ReadFile(fs::path(ZORVANE_GOLDEN_DIR) / GetParam().golden));
}

INSTANTIATE_TEST_SUITE_P(Counts, ReportGoldenTest,
                         ::testing::Values(GoldenCase{0, 0.0, "primes_0.txt"},
                                           GoldenCase{3, 45.5, "primes_3.txt"},
                                           GoldenCase{130, 2.5, "primes_130.txt"}),
                         [](const auto& info) {
                           return "Count" + std::to_string(info.param.primeCount);
                         });

// The parameter is the number of primes stored in the table; the report lists one more, because 2
// comes first as #1.
class ReportListTest : public ReportFileTest, public ::testing::WithParamInterface<std::int32_t> {};

// The list as an independent sieve has it, for counts around the edges of the writer's batches of
// eight and of its blocks of 8,192 lines.
TEST_P(ReportListTest, ListsEveryPrimeOfAnIndependentSieve) {
  const std::int32_t count = GetParam();
  Fill(count, 2.5);
  ASSERT_TRUE(Write().Ok);
  // The table holds odd primes at indices 1 to count, so PrimeTable[count] is the largest. The
  // sieve gets a bound just past it, so its first count odd primes are the ones the report must
  // list.
  const std::vector<std::int32_t> sieved = testing::SievedOddPrimes(state.PrimeTable[count] + 1);
  // Only the line for 2 carries a space before CRLF. Each later line is "#n", four spaces and the
  // prime, so the k-th odd prime stands on line #k+1.
  std::string expected = "#1    2 \r\n";
  for (std::int32_t i = 0; i < count; ++i) {
    expected.append("#").append(std::to_string(i + 2)).append("    ");
    expected.append(std::to_string(sieved[static_cast<std::size_t>(i)])).append("\r\n");
  }
  const std::string text = ReportText();
  // The list starts after the heading lines and runs to the end of the file, so everything from
  // its first line on must match.
  const std::size_t listStart = text.find("#1    2 \r\n");
  ASSERT_NE(listStart, std::string::npos);
  // A plain == keeps a failure from printing both texts, which hold up to 20,001 lines each.
  EXPECT_TRUE(text.substr(listStart) == expected);
}

// Besides the batch and block edges, 120 and 121 straddle the count above which progress is
// announced.
INSTANTIATE_TEST_SUITE_P(Counts, ReportListTest,
                         ::testing::Values(0, 1, 2, 7, 8, 9, 120, 121, 8'191, 8'192, 8'193, 20'000),
                         [](const auto& info) { return "Count" + std::to_string(info.param); });

struct FirstLineCase {
  std::int32_t primeCount;
  double elapsedSeconds;
  // Handed to Write, so the decimal mark in the first line comes from the test, not from the
  // locale.
  const char* separator;
  const char* line;
};

void PrintTo(const FirstLineCase& c, std::ostream* os) {
  *os << c.primeCount << " in " << c.elapsedSeconds << " with '" << c.separator << "'";
}

class ReportFirstLineTest : public ReportFileTest,
                            public ::testing::WithParamInterface<FirstLineCase> {};

TEST_P(ReportFirstLineTest, WritesSecondsAndRateInTheLocaleStyle) {
  Fill(GetParam().primeCount, GetParam().elapsedSeconds);
  ASSERT_TRUE(Write(GetParam().separator).Ok);
  EXPECT_EQ(FirstLine(), GetParam().line);
}

// The count shown is PrimeCount + 1: 90 gives 91. 91 / 45.5 gives a rate of exactly 2. 4 / 45.5 =
// 0.0879… shows as 0,087, so the rate is cut to three decimals, not rounded. Zero seconds gives a
// rate of 0 instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Figures, ReportFirstLineTest,
    ::testing::Values(FirstLineCase{90, 45.5, ".",
                                    "'Zorvane 4' has calculated 91 Prime numbers in 45.5 seconds. "
                                    "(2 prime numbers per second)"},
                      FirstLineCase{90, 45.5, ",",
                                    "'Zorvane 4' has calculated 91 Prime numbers in 45,5 seconds. "
                                    "(2 prime numbers per second)"},
                      FirstLineCase{3, 45.5, ",",
                                    "'Zorvane 4' has calculated 4 Prime numbers in 45,5 seconds. "
                                    "(0,087 prime numbers per second)"},
                      FirstLineCase{90, 0.0, ".",
                                    "'Zorvane 4' has calculated 91 Prime numbers in 0 seconds. "
                                    "(0 prime numbers per second)"}));

// 130 table primes plus 2 make 131 lines. The last is #131 with 739, and nothing follows its CRLF.
TEST_F(ReportFileTest, ZeroSecondsStillWritesTheWholeList) {
  Fill(130, 0.0);
  ASSERT_TRUE(Write().Ok);
  const std::string text = ReportText();
  EXPECT_NE(text.find("(0 prime numbers per second)"), std::string::npos);
  EXPECT_TRUE(text.ends_with("#131    739\r\n"));
}

// The second report is shorter, so an exact match with primes_3.txt shows none of the first
// report's tail survives. No temporary is left beside it.
TEST_F(ReportFileTest, WritingAgainReplacesTheOldReport) {
  Fill(130, 2.5);
  ASSERT_TRUE(Write().Ok);
  Fill(3, 45.5);
  ASSERT_TRUE(Write().Ok);
  EXPECT_EQ(ReportText(), ReadFile(fs::path(ZORVANE_GOLDEN_DIR) / "primes_3.txt"));
  EXPECT_TRUE(Leftovers(folder).empty());
}

TEST_F(ReportFileTest, TwoReportsOfOneStateAreIdentical) {
  Fill(500, 12.25);
  ASSERT_TRUE(Write().Ok);
  const std::string first = ReportText();
  // The first write left the step at 101. Putting it back to 1 gives the second write the state
  // the report command hands over.
  state.ProgressStep = 1;
  ASSERT_TRUE(Write().Ok);
  EXPECT_EQ(ReportText(), first);
}

TEST_F(ReportFileTest, ChangesNothingInTheStateButTheProgressStep) {
  Fill(300, 7.5);
  state.Candidate = 1999;
  state.TrialIndex = 4;
  state.StartMoment = Seconds(10.0);
  state.StopMoment = Seconds(17.5);
  // Every slot is copied, not just the first PrimeCount, so a write anywhere in the table would
  // show.
  const std::vector<std::int32_t> table(state.PrimeTable.Data(),
                                        state.PrimeTable.Data() + state.PrimeTable.Slots());
  ASSERT_TRUE(Write().Ok);
  EXPECT_EQ(std::vector<std::int32_t>(state.PrimeTable.Data(),
                                      state.PrimeTable.Data() + state.PrimeTable.Slots()),
            table);
  EXPECT_EQ(state.PrimeCount, 300);
  EXPECT_EQ(state.Candidate, 1999);
  EXPECT_EQ(state.TrialIndex, 4);
  EXPECT_EQ(state.RunState, RunState::Stopped);
  EXPECT_EQ(state.StartMoment, Seconds(10.0));
  EXPECT_EQ(state.StopMoment, Seconds(17.5));
  EXPECT_EQ(state.StopTimeOfDay, "17:45:00");
  EXPECT_EQ(state.ElapsedSeconds, 7.5);
  // Only the step moves: one past the last percentage, 100, once the list is through.
  EXPECT_EQ(state.ProgressStep, 101);
}

// 130 is above 120, so each percentage from 1 to 100 must reach the sink once, in rising order.
TEST_F(ReportFileTest, ReportsEachPercentageOnceWhileWriting) {
  Fill(130, 2.5);
  testing::RecordingProgress recorder;
  ASSERT_TRUE(WriteReport(state, recorder, folder, ".").Ok);
  const std::vector<int>& percents = recorder.calls;
  std::vector<int> expected(100);
  for (int k = 0; k < 100; ++k) {
    expected[static_cast<std::size_t>(k)] = k + 1;
  }
  EXPECT_EQ(percents, expected);
}

// Folder names, plain and with letters beyond ASCII, that the writer must handle alike.
struct FolderName {
  const char* label;
  // A char8_t string makes the path read it as UTF-8, giving the same name on every platform.
  const char8_t* name;
};

void PrintTo(const FolderName& c, std::ostream* os) { *os << c.label; }

class ReportFolderNameTest : public ReportFileTest,
                             public ::testing::WithParamInterface<FolderName> {};

TEST_P(ReportFolderNameTest, WritesIntoTheFolder) {
  const fs::path named = folder / GetParam().name;
  fs::create_directory(named);
  Fill(3, 45.5);
  // The subfolder, not the fixture folder, is where the report and any leftovers must be.
  ASSERT_TRUE(WriteReport(state, silent, named, ".").Ok);
  EXPECT_EQ(ReadFile(named / kReportFileName),
            ReadFile(fs::path(ZORVANE_GOLDEN_DIR) / "primes_3.txt"));
  EXPECT_TRUE(Leftovers(named).empty());
}

TEST_P(ReportFolderNameTest, MissingFolderFailsWithTheReason) {
  Fill(3, 45.5);
  const fs::path missing = folder / GetParam().name;
  // The subfolder is never created here, so the write must fail at creating the file.
  const Outcome result = WriteReport(state, silent, missing, ".");
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Error, "Could not create Primes.txt in " + Utf8PathText(missing) + ": " +
                              testing::SystemReasonText(testing::SystemFailure::MissingFolder));
  // A step still at 1 shows the failure came before any progress was announced.
  EXPECT_EQ(state.ProgressStep, 1);
  // The fixture folder must stay empty: the missing folder is not created, and no temporary is
  // left.
  EXPECT_TRUE(Leftovers(folder).empty());
}

INSTANTIATE_TEST_SUITE_P(Names, ReportFolderNameTest,
                         ::testing::Values(FolderName{"Ascii", u8"plain"},
                                           FolderName{"Unicode",
                                                      u8"Zahlen \u00e4\u00f6\u00fc \u2713"}),
                         [](const auto& info) { return std::string(info.param.label); });

// No report could take the name, so the list is never written.
TEST_F(ReportFileTest, FolderNamedLikeTheReportIsLeftAlone) {
  Fill(130, 2.5);
  // A folder with a file inside takes the report's name; the write must leave both untouched.
  fs::create_directory(Report());
  std::ofstream(Report() / "note.txt") << "keep";
  const Outcome result = Write();
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Error,
            "Could not write " + Utf8PathText(Report()) + ": a folder of that name is in the way");
  // The step stays at 1 because the name is refused before the list starts.
  EXPECT_EQ(state.ProgressStep, 1);
  EXPECT_TRUE(fs::is_directory(Report()));
  EXPECT_EQ(ReadFile(Report() / "note.txt"), "keep");
  EXPECT_TRUE(Leftovers(folder).empty());
}

// With no folder given, the message names Primes.txt without a folder part before it.
TEST_F(ReportFileTest, FolderGivenAsDotIsNamedPlainly) {
  Fill(3, 45.5);
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  fs::create_directory(kReportFileName);
  const Outcome result = WriteReport(state, silent);
  // The working folder is restored before the checks, so the rest of the run does not stay inside
  // the temporary folder.
  fs::current_path(previous);
  EXPECT_EQ(result.Error, "Could not write Primes.txt: a folder of that name is in the way");
}

// Percentage and the list line i it was reported before.
using Announcement = std::pair<int, std::int64_t>;

std::vector<Announcement> Announcements(std::int32_t primeCount) {
  std::int16_t step = 1;
  ProgressRule rule(primeCount, step);
  std::vector<Announcement> heard;
  std::int64_t line = 0;
  // The recorder holds line by reference, so each Progress call records the line being passed to
  // BeforeLine at that moment.
  struct Recorder final : ProgressSink {
    std::vector<Announcement>& heard;
    const std::int64_t& line;
    Recorder(std::vector<Announcement>& h, const std::int64_t& l) : heard(h), line(l) {}
    void Progress(std::int16_t Percent) override { heard.emplace_back(Percent, line); }
  } recorder(heard, line);
  for (line = 1; line <= primeCount; ++line) {
    rule.BeforeLine(line, recorder);
  }
  return heard;
}

struct MilestoneCase {
  std::int32_t primeCount;
  std::vector<Announcement> expectedStart;  // the first announcements
  std::vector<Announcement> expectedEnd;    // the last announcements
};

void PrintTo(const MilestoneCase& c, std::ostream* os) { *os << c.primeCount; }

class ProgressMilestoneTest : public ::testing::TestWithParam<MilestoneCase> {};

TEST_P(ProgressMilestoneTest, AnnouncesBeforeTheMilestoneLine) {
  const std::vector<Announcement> heard = Announcements(GetParam().primeCount);
  const auto& start = GetParam().expectedStart;
  const auto& end = GetParam().expectedEnd;
  ASSERT_GE(heard.size(), start.size());
  ASSERT_GE(heard.size(), end.size());
  EXPECT_EQ(std::vector<Announcement>(heard.begin(), heard.begin() + start.size()), start);
  EXPECT_EQ(std::vector<Announcement>(heard.end() - end.size(), heard.end()), end);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ProgressMilestoneTest,
    ::testing::Values(MilestoneCase{0, {}, {}}, MilestoneCase{120, {}, {}},
                      MilestoneCase{121, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}}, {{100, 121}}},
                      // 201 / 100 is stored just below 2.01, so the milestones fall early.
                      MilestoneCase{201, {{1, 2}}, {{99, 198}, {100, 200}}},
                      MilestoneCase{10'000'000, {{1, 100'000}}, {{100, 10'000'000}}}),
    [](const auto& info) { return "Count" + std::to_string(info.param.primeCount); });

// Skipping from one milestone to the next announces what checking every line does, whatever step
// the caller starts from.
TEST(ProgressRuleTest, SkippingToEachMilestoneAnnouncesTheSame) {
  // 0 and 120 announce nothing, 121 and 201 sit at the edges, and 12,345 is a larger uneven count.
  for (const std::int32_t count : {0, 120, 121, 201, 12'345}) {
    // Steps of 0, −3, 50 and 101 check that a step outside 1 to 100 is handled the same by both
    // walks.
    for (const int firstStep : {1, 0, -3, 50, 101}) {
      const auto first = static_cast<std::int16_t>(firstStep);
      std::int16_t stepByLine = first;
      std::int16_t stepBySkip = first;
      ProgressRule byLine(count, stepByLine);
      ProgressRule bySkip(count, stepBySkip);
      testing::RecordingProgress heardByLine;
      testing::RecordingProgress heardBySkip;
      std::vector<std::int64_t> linesBySkip;
      for (std::int64_t line = 1; line <= count; ++line) byLine.BeforeLine(line, heardByLine);
      for (std::int64_t line = 1; line <= count;) {
        bySkip.BeforeLine(line, heardBySkip);
        linesBySkip.push_back(line);
        // The walk jumps to the next milestone line. When that line is past count, min(count, m −
        // 1) + 1 gives count + 1 and ends the loop.
        line = std::min<std::int64_t>(count, bySkip.NextMilestoneAfter(line) - 1) + 1;
      }
      EXPECT_EQ(heardBySkip.calls, heardByLine.calls) << count << " from " << first;
      EXPECT_EQ(stepBySkip, stepByLine) << count << " from " << first;
      // The skipping walk stops at most once per announcement, plus the first line.
      EXPECT_LE(linesBySkip.size(), heardByLine.calls.size() + 1) << count << " from " << first;
    }
  }
}

TEST(ProgressRuleTest, CountsOf120OrLessAnnounceNothing) {
  for (std::int32_t count = 0; count <= 120; ++count) {
    EXPECT_TRUE(Announcements(count).empty()) << count;
  }
}

TEST(ProgressRuleTest, AboveOneHundredTwentyEveryPercentageComesOnceInOrder) {
  // Counts just above 120, around multiples of 100 and of uneven size, where rounding in the
  // milestones could drop or repeat a percentage.
  for (std::int32_t count : {121, 122, 150, 199, 200, 201, 299, 301, 1000, 1001, 12345, 99999}) {
    const std::vector<Announcement> heard = Announcements(count);
    ASSERT_EQ(heard.size(), 100u) << count;
    for (std::size_t k = 0; k < heard.size(); ++k) {
      EXPECT_EQ(heard[k].first, static_cast<int>(k) + 1) << count;
      EXPECT_LE(heard[k].second, count) << count;
      if (k > 0) {
        // Strictly rising lines mean no two percentages are announced before the same line.
        EXPECT_LT(heard[k - 1].second, heard[k].second) << count;
      }
    }
  }
}

}  // namespace
}  // namespace zorvane
