// Tests of the report writer: exact file contents, progress milestones, replacing the old
// report and what remains after failures.
#include "report/report_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "report/progress_rule.h"
#include "tests/literal_search.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names in the folder other than the report itself, such as a temporary file left behind.
std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != kReportFileName) {
      names.push_back(entry.path().filename().string());
    }
  }
  return names;
}

// A state as the report command hands it over: primes found, stopped, ProgressStep at 1.
class ReportFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "report-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  void Fill(std::int32_t primeCount, double elapsedSeconds) {
    const std::vector<std::int32_t> primes = testing::LiteralPrimes(primeCount);
    for (std::int32_t i = 1; i <= primeCount; ++i) {
      state.PrimeTable[i] = primes[static_cast<std::size_t>(i - 1)];
    }
    state.PrimeCount = primeCount;
    state.ElapsedSeconds = elapsedSeconds;
    state.StartTimeOfDay.tm_hour = 9;
    state.StartTimeOfDay.tm_min = 5;
    state.StartTimeOfDay.tm_sec = 7;
    state.StopTimeOfDay = "17:45:00";
    state.RunState = RunState::Stopped;
    state.ProgressStep = 1;
  }

  Outcome Write(std::string_view separator = ".") {
    return WriteReport(state, silent, folder, separator);
  }
  fs::path Report() const { return folder / kReportFileName; }
  // Runs in a child process: writes with files capped at `bytes`, prints the message and
  // exits 0 exactly when the write failed.
  void WriteUnderFileSizeLimit(rlim_t bytes) {
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, SIG_IGN);  // a failed write() with EFBIG instead of a killed process
    const Outcome result = Write();
    std::fprintf(stderr, "%s\n", result.Error.c_str());
    std::_Exit(result.Ok ? 1 : 0);
  }
  std::string ReportText() const { return ReadFile(Report()); }
  std::string FirstLine() const {
    const std::string text = ReportText();
    return text.substr(0, text.find("\r\n"));
  }

  SearchState state{20'001};
  SilentProgress silent;
  fs::path folder;
};

struct GoldenCase {
  std::int32_t primeCount;
  double elapsedSeconds;
  const char* golden;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.golden; }

class ReportGoldenTest : public ReportFileTest, public ::testing::WithParamInterface<GoldenCase> {};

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

struct FirstLineCase {
  std::int32_t primeCount;
  double elapsedSeconds;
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

TEST_F(ReportFileTest, ZeroSecondsStillWritesTheWholeList) {
  Fill(130, 0.0);
  ASSERT_TRUE(Write().Ok);
  const std::string text = ReportText();
  EXPECT_NE(text.find("(0 prime numbers per second)"), std::string::npos);
  EXPECT_TRUE(text.ends_with("#131    739\r\n"));
}

// Compiles a locale whose only category of note is LC_NUMERIC with a "," separator, into
// `folder`/comma, with localedef and the charmaps of the locales package.
bool CompileCommaLocale(const fs::path& folder) {
  std::ofstream(folder / "comma.src") << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \"\"\n"
                                         "grouping -1\nEND LC_NUMERIC\n";
  const std::string command = "localedef -c -i '" + (folder / "comma.src").string() +
                              "' -f ANSI_X3.4-1968 '" + (folder / "comma").string() +
                              "' >/dev/null 2>&1";
  // localedef exits 1 over the categories left out, so the compiled file is what counts.
  const int status = std::system(command.c_str());
  return status != -1 && fs::exists(folder / "comma" / "LC_NUMERIC");
}

TEST_F(ReportFileTest, SeparatorComesFromTheCLocaleAtTheMomentOfWriting) {
  const fs::path locales = folder / "locales";
  fs::create_directory(locales);
  ASSERT_TRUE(CompileCommaLocale(locales)) << "localedef or the locales package is missing";
  Fill(90, 45.5);
  ::setenv("LOCPATH", locales.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "comma"), nullptr);
  const Outcome inComma = WriteReport(state, silent, folder);
  const std::string commaLine = FirstLine();
  std::setlocale(LC_NUMERIC, "C");
  ::unsetenv("LOCPATH");
  ASSERT_TRUE(inComma.Ok);
  EXPECT_NE(commaLine.find(" in 45,5 seconds. (2 prime"), std::string::npos) << commaLine;
  ASSERT_TRUE(WriteReport(state, silent, folder).Ok);
  EXPECT_NE(FirstLine().find(" in 45.5 seconds. (2 prime"), std::string::npos) << FirstLine();
}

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
  state.ProgressStep = 1;
  ASSERT_TRUE(Write().Ok);
  EXPECT_EQ(ReportText(), first);
}

TEST_F(ReportFileTest, ChangesNothingInTheStateButTheProgressStep) {
  Fill(300, 7.5);
  state.Candidate = 1999;
  state.TrialIndex = 4;
  state.StartMoment = 10.0;
  state.StopMoment = 17.5;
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
  EXPECT_EQ(state.StartMoment, 10.0);
  EXPECT_EQ(state.StopMoment, 17.5);
  EXPECT_EQ(state.StopTimeOfDay, "17:45:00");
  EXPECT_EQ(state.ElapsedSeconds, 7.5);
  EXPECT_EQ(state.ProgressStep, 101);
}

TEST_F(ReportFileTest, ReportsEachPercentageOnceWhileWriting) {
  Fill(130, 2.5);
  struct Recorder final : ProgressSink {
    std::vector<int> percents;
    void Progress(std::int16_t Percent) override { percents.push_back(Percent); }
  } recorder;
  ASSERT_TRUE(WriteReport(state, recorder, folder, ".").Ok);
  const std::vector<int>& percents = recorder.percents;
  std::vector<int> expected(100);
  for (int k = 0; k < 100; ++k) {
    expected[static_cast<std::size_t>(k)] = k + 1;
  }
  EXPECT_EQ(percents, expected);
}

struct ModeCase {
  mode_t umask;
  mode_t mode;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << "umask " << std::oct << c.umask; }

class ReportModeTest : public ReportFileTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ReportModeTest, GivesTheReportTheModeOfAFreshFile) {
  Fill(3, 45.5);
  const mode_t previous = ::umask(GetParam().umask);
  const Outcome result = Write();
  ::umask(previous);
  ASSERT_TRUE(result.Ok);
  struct stat status {};
  ASSERT_EQ(::stat(Report().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Umasks, ReportModeTest,
                         ::testing::Values(ModeCase{022, 0644}, ModeCase{077, 0600},
                                           ModeCase{0, 0666}, ModeCase{027, 0640}));

TEST_F(ReportFileTest, MissingFolderFailsWithTheReason) {
  Fill(3, 45.5);
  const fs::path missing = folder / "missing";
  const Outcome result = WriteReport(state, silent, missing, ".");
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Error,
            "Could not create Primes.txt in " + missing.string() + ": No such file or directory");
  EXPECT_EQ(state.ProgressStep, 1);
  EXPECT_TRUE(Leftovers(folder).empty());
}

TEST_F(ReportFileTest, FolderNamedLikeTheReportIsLeftAlone) {
  Fill(130, 2.5);
  fs::create_directory(Report());
  std::ofstream(Report() / "note.txt") << "keep";
  const Outcome result = Write();
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Error, "Could not replace " + Report().string() + ": Is a directory");
  EXPECT_TRUE(fs::is_directory(Report()));
  EXPECT_EQ(ReadFile(Report() / "note.txt"), "keep");
  EXPECT_TRUE(Leftovers(folder).empty());
}

TEST_F(ReportFileTest, FolderGivenAsDotIsNamedPlainly) {
  Fill(3, 45.5);
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  fs::create_directory(kReportFileName);
  const Outcome result = WriteReport(state, silent);
  fs::current_path(previous);
  EXPECT_EQ(result.Error, "Could not replace Primes.txt: Is a directory");
}

// A full disk, simulated with a file-size limit in a child process, must not cost the old
// report; the child prints the writer's message for the parent to match.
TEST_F(ReportFileTest, FullDiskKeepsTheOldReport) {
  Fill(20'000, 2.5);
  const std::string old = "the old report\r\n";
  std::ofstream(Report(), std::ios::binary) << old;
  EXPECT_EXIT(WriteUnderFileSizeLimit(64 * 1024), ::testing::ExitedWithCode(0),
              "Could not write .*/Primes.txt: File too large");
  EXPECT_EQ(ReportText(), old);
  EXPECT_TRUE(Leftovers(folder).empty());
}

// Percentage and the list line i it was reported before.
using Announcement = std::pair<int, std::int64_t>;

std::vector<Announcement> Announcements(std::int32_t primeCount) {
  std::int16_t step = 1;
  ProgressRule rule(primeCount, step);
  std::vector<Announcement> heard;
  std::int64_t line = 0;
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

TEST(ProgressRuleTest, CountsOf120OrLessAnnounceNothing) {
  for (std::int32_t count = 0; count <= 120; ++count) {
    EXPECT_TRUE(Announcements(count).empty()) << count;
  }
}

TEST(ProgressRuleTest, AboveOneHundredTwentyEveryPercentageComesOnceInOrder) {
  for (std::int32_t count : {121, 122, 150, 199, 200, 201, 299, 301, 1000, 1001, 12345, 99999}) {
    const std::vector<Announcement> heard = Announcements(count);
    ASSERT_EQ(heard.size(), 100u) << count;
    for (std::size_t k = 0; k < heard.size(); ++k) {
      EXPECT_EQ(heard[k].first, static_cast<int>(k) + 1) << count;
      EXPECT_LE(heard[k].second, count) << count;
      if (k > 0) {
        EXPECT_LT(heard[k - 1].second, heard[k].second) << count;
      }
    }
  }
}

}  // namespace
}  // namespace zorvane
