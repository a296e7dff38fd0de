// Linux only: the report writer under a C locale with a decimal comma, under umasks, and
// with a file-size limit standing in for a full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>

#include "tests/report_file_fixture.h"

namespace zorvane {
namespace {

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
