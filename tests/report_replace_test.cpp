// Tests of how the report replaces Primes.txt on Linux: symbolic links followed, the old file's
// permissions kept or respected, and the messages for a vanished folder and a full disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>

#include "report/free_space_linux.h"
#include "report/report_file.h"
#include "report/report_text.h"
#include "tests/child_process.h"
#include "tests/fake_progress.h"
#include "tests/report_file_fixture.h"

namespace zorvane {
namespace {

constexpr const char* kOldText = "the old report\r\n";

mode_t ModeOf(const fs::path& path) {
  struct stat status{};
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// A stopped run of three primes, written into a fresh folder that an unprivileged user may use.
class ReportReplaceTest : public ReportFileTest {
 protected:
  void SetUp() override {
    ReportFileTest::SetUp();
    previousUmask = ::umask(022);
    Fill(3, 45.5);
  }
  void TearDown() override {
    ::umask(previousUmask);
    ReportFileTest::TearDown();
  }

  std::string NewReport() const {
    return testing::ReadFile(fs::path(ZORVANE_GOLDEN_DIR) / "primes_3.txt");
  }

  // Writes the report as an ordinary user would: in a child that drops to nobody when the
  // tests run as root (the folder and its files are handed to nobody first).
  Outcome WriteAsOrdinaryUser() {
    if (::geteuid() != 0) return Write();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      ::lchown(entry.path().c_str(), testing::kNobody, testing::kNobody);
    }
    ::lchown(folder.c_str(), testing::kNobody, testing::kNobody);
    const testing::ChildEnd end = testing::RunInChild([this](int pipeEnd) {
      if (!testing::DropToNobody()) return 2;
      const Outcome result = Write();
      testing::Tell(pipeEnd, (result.Ok ? "+" : "-") + result.Error);
      return 0;
    });
    if (!WIFEXITED(end.status) || WEXITSTATUS(end.status) != 0 || end.text.empty()) {
      return Outcome::Failure("the unprivileged writer did not finish");
    }
    return end.text[0] == '+' ? Outcome{} : Outcome::Failure(end.text.substr(1));
  }

  mode_t previousUmask = 0;
};

// What stands under the name Primes.txt before the report is written.
enum class Layout { PlainFile, AbsoluteLink, RelativeLink, ChainOfLinks, DanglingLink };

struct ReplaceCase {
  const char* name;
  Layout layout;
  mode_t oldMode;  // of the file finally replaced; unused for a dangling link
  bool replaced;
  mode_t newMode;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class ReplaceLayoutTest : public ReportReplaceTest,
                          public ::testing::WithParamInterface<ReplaceCase> {
 protected:
  // Builds the layout; returns the file the report must end up in.
  fs::path Build(Layout layout, mode_t mode) {
    const fs::path data = folder / "data";
    fs::create_directory(data);
    const fs::path real = data / "real.txt";
    switch (layout) {
      case Layout::PlainFile:
        return MakeOld(Report(), mode);
      case Layout::AbsoluteLink:
        fs::create_symlink(real, Report());
        return MakeOld(real, mode);
      case Layout::RelativeLink:
        fs::create_symlink("data/real.txt", Report());
        return MakeOld(real, mode);
      case Layout::ChainOfLinks:
        fs::create_symlink("data/hop", Report());
        fs::create_symlink("real.txt", data / "hop");  // relative to data/, not to the start
        return MakeOld(real, mode);
      case Layout::DanglingLink:
        fs::create_symlink("data/new.txt", Report());
        return data / "new.txt";
    }
    return {};
  }
  static fs::path MakeOld(const fs::path& file, mode_t mode) {
    std::ofstream(file, std::ios::binary) << kOldText;
    ::chmod(file.c_str(), mode);
    return file;
  }
};

TEST_P(ReplaceLayoutTest, ReplacesTheFileBehindTheNameAndKeepsItsMode) {
  const ReplaceCase& c = GetParam();
  const fs::path file = Build(c.layout, c.oldMode);
  const std::string linkText =
      c.layout == Layout::PlainFile ? "" : fs::read_symlink(Report()).string();
  const std::set<std::string> namesBefore = testing::NamesUnder(folder);

  const Outcome result = WriteAsOrdinaryUser();

  if (c.replaced) {
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(testing::ReadFile(file), NewReport());
    EXPECT_EQ(ModeOf(file), c.newMode);
  } else {
    EXPECT_EQ(result.Error, "Could not write " + Report().string() + ": Permission denied");
    EXPECT_EQ(testing::ReadFile(file), kOldText);
    EXPECT_EQ(ModeOf(file), c.oldMode);
  }
  if (c.layout != Layout::PlainFile) {
    ASSERT_TRUE(fs::is_symlink(Report()));
    EXPECT_EQ(fs::read_symlink(Report()).string(), linkText);
  }
  std::set<std::string> namesAfter = testing::NamesUnder(folder);
  if (c.layout == Layout::DanglingLink) namesAfter.erase("data/new.txt");
  EXPECT_EQ(namesAfter, namesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReplaceLayoutTest,
    ::testing::Values(
        ReplaceCase{"PrivateFileStaysPrivate", Layout::PlainFile, 0600, true, 0600},
        ReplaceCase{"GroupReadableStays", Layout::PlainFile, 0640, true, 0640},
        ReplaceCase{"ReadOnlyIsRefused", Layout::PlainFile, 0444, false, 0},
        ReplaceCase{"AbsoluteLinkKept", Layout::AbsoluteLink, 0640, true, 0640},
        ReplaceCase{"RelativeLinkKept", Layout::RelativeLink, 0600, true, 0600},
        ReplaceCase{"ChainOfLinksKept", Layout::ChainOfLinks, 0644, true, 0644},
        ReplaceCase{"ReadOnlyBehindLinkIsRefused", Layout::RelativeLink, 0444, false, 0},
        ReplaceCase{"DanglingLinkCreatesItsTarget", Layout::DanglingLink, 0, true, 0644}),
    [](const auto& info) { return std::string(info.param.name); });

// Root may write a read-only file with a plain write, so the report does as well; the file's
// group, which is not root's, stays.
TEST_F(ReportReplaceTest, RootReplacesAReadOnlyFileKeepingModeAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root";
  std::ofstream(Report(), std::ios::binary) << kOldText;
  ASSERT_EQ(::chown(Report().c_str(), 0, testing::kNobody), 0);
  ASSERT_EQ(::chmod(Report().c_str(), 0444), 0);
  const Outcome result = Write();
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_EQ(testing::ReadFile(Report()), NewReport());
  struct stat status{};
  ASSERT_EQ(::stat(Report().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0444u);
  EXPECT_EQ(status.st_gid, testing::kNobody);
}

TEST_F(ReportReplaceTest, VanishedWorkingFolderIsNamedInTheMessage) {
  const fs::path gone = folder / "gone";
  fs::create_directory(gone);
  const fs::path previous = fs::current_path();
  fs::current_path(gone);
  fs::remove(gone);
  const Outcome result = WriteReport(state, silent, ".", ".");
  fs::current_path(previous);
  EXPECT_EQ(result.Error,
            "Could not create Primes.txt in " + gone.string() + ": No such file or directory");
  EXPECT_EQ(state.ProgressStep, 1);
}

constexpr int kCannotMount = 77;

// In a child: mounts a tmpfs of 512 kB on `where`, in a mount namespace of the child's own so
// nothing outside sees it; false where mounting is not allowed.
bool MountTinyTmpfs(const fs::path& where) {
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=512k") == 0;
}

// A tmpfs of 512 kB, mounted in a private mount namespace of a child, holds the old report;
// the new one does not fit beside it. Skipped where mounting is not allowed.
TEST_F(ReportReplaceTest, FullDiskFailsAtOnceSayingHowMuchRoomIsNeeded) {
  SearchState big(20'001);
  FillStopped(big, 20'000, 2.5);
  const fs::path small = folder / "small";
  fs::create_directory(small);
  const std::string old(300'000, 'x');

  const testing::ChildEnd end = testing::RunInChild([&](int pipeEnd) {
    if (!MountTinyTmpfs(small)) return kCannotMount;
    std::ofstream(small / kReportFileName, std::ios::binary) << old;
    testing::RecordingProgress recorder;
    const Outcome result = WriteReport(big, recorder, small, ".");
    const bool oldKept = testing::ReadFile(small / kReportFileName) == old;
    const bool alone = testing::NamesUnder(small) == std::set<std::string>{kReportFileName};
    testing::Tell(pipeEnd, result.Error + "|" + std::to_string(recorder.calls.size()) +
                               (oldKept ? "|old kept" : "|old lost") +
                               (alone ? "|alone" : "|leftovers"));
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(end.status));
  if (WEXITSTATUS(end.status) == kCannotMount) GTEST_SKIP() << "cannot mount a tmpfs here";
  const std::uint64_t needed = ReportBytes(big, ".");
  ASSERT_GT(needed, 250'000u);
  EXPECT_EQ(end.text, "Could not write " + (small / kReportFileName).string() +
                          ": No space left on device (the new report needs " +
                          std::to_string((needed + 999) / 1000) +
                          " kB beside the old one)|0|old kept|alone");
}

// File systems that cannot reserve room are checked against their free space instead.
TEST_F(ReportReplaceTest, FreeSpaceCheckComparesWithWhatIsLeft) {
  const fs::path small = folder / "small";
  fs::create_directory(small);
  const testing::ChildEnd end = testing::RunInChild([&](int pipeEnd) {
    if (!MountTinyTmpfs(small)) return kCannotMount;
    std::ofstream(small / "taken", std::ios::binary) << std::string(300'000, 'x');
    const int probe = ::open((small / "probe").c_str(), O_CREAT | O_WRONLY, 0600);
    testing::Tell(pipeEnd, std::to_string(FreeSpaceShortfall(probe, 100'000)) + " " +
                               std::to_string(FreeSpaceShortfall(probe, 300'000)));
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(end.status));
  if (WEXITSTATUS(end.status) == kCannotMount) GTEST_SKIP() << "cannot mount a tmpfs here";
  EXPECT_EQ(end.text, "0 " + std::to_string(ENOSPC));
}

}  // namespace
}  // namespace zorvane
