// Linux only: the report writer under a C locale with a decimal comma, under umasks, against a
// pipe, a socket or a linked folder under its name, and with a file-size limit for a full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "report/path_text.h"
#include "tests/comma_locale_posix.h"
#include "tests/report_file_fixture.h"

namespace zorvane {
namespace {

TEST_F(ReportFileTest, SeparatorComesFromTheCLocaleAtTheMomentOfWriting) {
  const testing::CommaLocale comma(folder / "locales");
  ASSERT_TRUE(comma.Compiled()) << "localedef or the locales package is missing";
  Fill(90, 45.5);
  ASSERT_TRUE(comma.Use(true));
  const Outcome inComma = WriteReport(state, silent, folder);
  const std::string commaLine = FirstLine();
  ASSERT_TRUE(comma.Use(false));
  ASSERT_TRUE(inComma.Ok);
  EXPECT_NE(commaLine.find(" in 45,5 seconds. (2 prime"), std::string::npos) << commaLine;
  ASSERT_TRUE(WriteReport(state, silent, folder).Ok);
  EXPECT_NE(FirstLine().find(" in 45.5 seconds. (2 prime"), std::string::npos) << FirstLine();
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
  struct stat status{};
  ASSERT_EQ(::stat(Report().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Umasks, ReportModeTest,
                         ::testing::Values(ModeCase{022, 0644}, ModeCase{077, 0600},
                                           ModeCase{0, 0666}, ModeCase{027, 0640}));

// What stands under the name Primes.txt instead of a file.
enum class Obstacle { LinkToFolder, NamedPipe, Socket };

struct ObstacleCase {
  const char* name;
  Obstacle obstacle;
  const char* reason;
};

void PrintTo(const ObstacleCase& c, std::ostream* os) { *os << c.name; }

class NameTakenTest : public ReportFileTest, public ::testing::WithParamInterface<ObstacleCase> {
 protected:
  void Build(Obstacle obstacle) {
    switch (obstacle) {
      case Obstacle::LinkToFolder:
        fs::create_directory(folder / "data");
        fs::create_directory_symlink("data", Report());
        break;
      case Obstacle::NamedPipe:
        ASSERT_EQ(::mkfifo(Report().c_str(), 0644), 0);
        break;
      case Obstacle::Socket:
        ASSERT_EQ(::mknod(Report().c_str(), S_IFSOCK | 0644, 0), 0);
        break;
    }
  }
};

TEST_P(NameTakenTest, IsRefusedBeforeTheListIsWrittenAndLeftAsItWas) {
  Fill(130, 2.5);
  Build(GetParam().obstacle);
  const std::set<std::string> namesBefore = testing::NamesUnder(folder);
  const fs::file_type typeBefore = fs::symlink_status(Report()).type();

  const Outcome result = Write();

  EXPECT_EQ(result.Error, "Could not write " + Utf8PathText(Report()) + ": " + GetParam().reason);
  EXPECT_EQ(state.ProgressStep, 1);
  EXPECT_EQ(testing::NamesUnder(folder), namesBefore);
  EXPECT_EQ(fs::symlink_status(Report()).type(), typeBefore);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, NameTakenTest,
                         ::testing::Values(ObstacleCase{"LinkToFolder", Obstacle::LinkToFolder,
                                                        "a folder of that name is in the way"},
                                           ObstacleCase{"NamedPipe", Obstacle::NamedPipe,
                                                        "a named pipe of that name is in the way"},
                                           ObstacleCase{"Socket", Obstacle::Socket,
                                                        "a socket of that name is in the way"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs in a child process: writes with files capped at `bytes`, prints the message and
// exits 0 exactly when the write failed.
void WriteUnderFileSizeLimit(rlim_t bytes, const std::function<Outcome()>& write) {
  const rlimit limit{bytes, bytes};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::signal(SIGXFSZ, SIG_IGN);  // a failed write() with EFBIG instead of a killed process
  const Outcome result = write();
  std::fprintf(stderr, "%s\n", result.Error.c_str());
  std::_Exit(result.Ok ? 1 : 0);
}

// A full disk, simulated with a file-size limit in a child process, must not cost the old
// report; the child prints the writer's message for the parent to match.
TEST_F(ReportFileTest, FullDiskKeepsTheOldReport) {
  Fill(20'000, 2.5);
  const std::string old = "the old report\r\n";
  std::ofstream(Report(), std::ios::binary) << old;
  EXPECT_EXIT(WriteUnderFileSizeLimit(64 * 1024, [this] { return Write(); }),
              ::testing::ExitedWithCode(0), "Could not write .*/Primes.txt: File too large");
  EXPECT_EQ(ReportText(), old);
  EXPECT_TRUE(Leftovers(folder).empty());
}

}  // namespace
}  // namespace zorvane
