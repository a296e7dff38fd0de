// Tests of what an interrupted report leaves on Linux: nothing but the old Primes.txt, and
// where a named partial file had to be used, nothing that outlives the next report.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "report/partial_names_linux.h"
#include "report/report_file.h"
#include "tests/child_process.h"
#include "tests/temp_folder.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOldText = "the old report, which must survive\r\n";

// Bytes in the child's open files under `folder` that no longer have a name there.
std::uint64_t UnnamedBytesOpenedBy(pid_t child, const fs::path& folder) {
  std::uint64_t bytes = 0;
  const fs::path descriptors = "/proc/" + std::to_string(child) + "/fd";
  for (const auto& entry : fs::directory_iterator(descriptors)) {
    std::error_code error;
    const std::string points = fs::read_symlink(entry.path(), error).string();
    struct stat status{};
    if (!error && points.starts_with(folder.string()) && points.ends_with(" (deleted)") &&
        ::stat(entry.path().c_str(), &status) == 0) {
      bytes += static_cast<std::uint64_t>(status.st_size);
    }
  }
  return bytes;
}

// Tells the parent through a pipe when the list is 30 % written, then waits to be killed.
class StallAtThirtyPercent final : public ProgressSink {
 public:
  explicit StallAtThirtyPercent(int pipeEnd) : pipeEnd_(pipeEnd) {}
  void Progress(std::int16_t Percent) override {
    if (Percent != 30) return;
    testing::Tell(pipeEnd_, "30");
    for (;;) ::pause();
  }

 private:
  int pipeEnd_;
};

class ReportInterruptTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    std::ofstream(folder / kReportFileName, std::ios::binary) << kOldText;
  }
  // Forks a writer that runs `write(pipeEnd)` and stops once it has told the pipe something;
  // returns its pid with the pipe's reading end in `reading`.
  template <typename Write>
  pid_t StartWriter(int& reading, Write write) {
    const testing::StartedChild child = testing::StartChild([&write](int pipeEnd) {
      write(pipeEnd);
      return 3;  // the writer was meant to stall before this
    });
    reading = child.reading;
    char signal[2];
    EXPECT_EQ(::read(reading, signal, sizeof signal), 2) << "the writer ended early";
    return child.pid;
  }
  static void Stop(pid_t child, int reading, int signalNumber) {
    ::kill(child, signalNumber);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(reading);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << status;
  }
};

class KilledWriterTest : public ReportInterruptTest, public ::testing::WithParamInterface<int> {};

TEST_P(KilledWriterTest, LeavesOnlyTheOldReport) {
  int reading = -1;
  const pid_t child = StartWriter(reading, [this](int pipeEnd) {
    // Any ascending numbers make a list of the real size; only the writer is under test.
    SearchState big(2'000'001);
    for (std::int32_t i = 1; i <= 2'000'000; ++i) big.PrimeTable[i] = 2 * i + 1;
    big.PrimeCount = 2'000'000;
    big.ElapsedSeconds = 60.0;
    big.ProgressStep = 1;
    StallAtThirtyPercent stall(pipeEnd);
    WriteReport(big, stall, folder, ".");
  });
  // The new report was well under way, in a file with no name.
  EXPECT_GT(UnnamedBytesOpenedBy(child, folder), 5'000'000u);
  Stop(child, reading, GetParam());
  EXPECT_EQ(testing::NamesUnder(folder), std::set<std::string>{kReportFileName});
  EXPECT_EQ(testing::ReadFile(folder / kReportFileName), kOldText);
}

INSTANTIATE_TEST_SUITE_P(Signals, KilledWriterTest, ::testing::Values(SIGKILL, SIGTERM),
                         [](const auto& info) {
                           return info.param == SIGKILL ? "SIGKILL" : "SIGTERM";
                         });

// Where the file system cannot make unnamed files, the partial file has a name that says
// whose it is: the next report leaves a living writer's alone and removes a dead one's.
TEST_F(ReportInterruptTest, NextReportRemovesOnlyWhatDeadWritersLeft) {
  int reading = -1;
  const pid_t child = StartWriter(reading, [this](int pipeEnd) {
    std::string name;
    const int held = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const int descriptor = CreateNamedPartial(held, kReportFileName, name);
    if (descriptor < 0 || ::write(descriptor, "partial", 7) != 7) return;
    testing::Tell(pipeEnd, "ok");
    for (;;) ::pause();
  });
  const std::string partial = PartialName(kReportFileName, child, 0, PartialKind::Content);
  const std::string unrelated = ".Primes.txt.XXXXXX";
  std::ofstream(folder / unrelated) << "not ours";
  std::ofstream(folder / PartialName("Other.txt", child, 0, PartialKind::Content)) << "not ours";
  SearchState state(8);
  SilentProgress silent;

  ASSERT_TRUE(WriteReport(state, silent, folder, ".").Ok);
  EXPECT_TRUE(fs::exists(folder / partial)) << "a living writer's file was removed";

  Stop(child, reading, SIGKILL);
  ASSERT_TRUE(WriteReport(state, silent, folder, ".").Ok);
  EXPECT_EQ(testing::NamesUnder(folder),
            (std::set<std::string>{kReportFileName, unrelated,
                                   PartialName("Other.txt", child, 0, PartialKind::Content)}));
}

TEST_F(ReportInterruptTest, NameLeftBetweenLinkingAndRenamingIsRemoved) {
  // A process that has ended and been reaped: its pid names no living writer.
  const pid_t ended = ::fork();
  if (ended == 0) std::_Exit(0);
  ::waitpid(ended, nullptr, 0);
  std::ofstream(folder / PartialName(kReportFileName, ended, 3, PartialKind::Link)) << "complete";
  SearchState state(8);
  SilentProgress silent;
  ASSERT_TRUE(WriteReport(state, silent, folder, ".").Ok);
  EXPECT_EQ(testing::NamesUnder(folder), std::set<std::string>{kReportFileName});
}

struct NameCase {
  const char* name;
  std::int64_t writer;
};

class PartialWriterTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PartialWriterTest, ReadsTheWriterOnlyFromItsOwnNames) {
  EXPECT_EQ(PartialWriter(GetParam().name, "Primes.txt"), GetParam().writer);
}

INSTANTIATE_TEST_SUITE_P(Names, PartialWriterTest,
                         ::testing::Values(NameCase{".Primes.txt.1234.0.zorvane-partial", 1234},
                                           NameCase{".Primes.txt.77.12.zorvane-link", 77},
                                           NameCase{".Primes.txt.1234.zorvane-partial", -1},
                                           NameCase{".Primes.txt.x1.0.zorvane-partial", -1},
                                           NameCase{".Primes.txt.1.0.zorvane-partial.bak", -1},
                                           NameCase{".Primes.txt.aBc123", -1},
                                           NameCase{"Primes.txt", -1},
                                           NameCase{".Other.txt.5.0.zorvane-link", -1}));

}  // namespace
}  // namespace zorvane
