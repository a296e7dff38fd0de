// Windows only: the report file against read-only and hidden reports, a report another program
// holds open, a disk without room, and a writer killed half-way.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "report/path_text.h"
#include "report/pending_file.h"
#include "tests/report_file_fixture.h"
#include "tests/system_reason.h"

namespace zorvane {
namespace {

DWORD AttributesOf(const fs::path& file) { return ::GetFileAttributesW(file.c_str()); }

class ReportFileWindowsTest : public ReportFileTest {
 protected:
  void TearDown() override {
    // remove_all cannot delete read-only files.
    ::SetFileAttributesW(Report().c_str(), FILE_ATTRIBUTE_NORMAL);
    ReportFileTest::TearDown();
  }
  void PutOldReport() { std::ofstream(Report(), std::ios::binary) << kOld; }

  const std::string kOld = "the old report\r\n";
};

TEST_F(ReportFileWindowsTest, ReadOnlyReportIsNotReplaced) {
  Fill(130, 2.5);
  PutOldReport();
  ASSERT_NE(::SetFileAttributesW(Report().c_str(), FILE_ATTRIBUTE_READONLY), 0);
  const Outcome result = Write();
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Error, "Could not write " + Utf8PathText(Report()) + ": " +
                              testing::SystemReasonText(testing::SystemFailure::AccessDenied));
  EXPECT_EQ(ReportText(), kOld);
  EXPECT_NE(AttributesOf(Report()) & FILE_ATTRIBUTE_READONLY, 0U);
  EXPECT_TRUE(Leftovers(folder).empty());
}

TEST_F(ReportFileWindowsTest, NewReportKeepsTheOldOnesAttributes) {
  Fill(3, 45.5);
  PutOldReport();
  ASSERT_NE(::SetFileAttributesW(Report().c_str(), FILE_ATTRIBUTE_HIDDEN), 0);
  ASSERT_TRUE(Write().Ok);
  EXPECT_EQ(ReportText(), ReadFile(fs::path(ZORVANE_GOLDEN_DIR) / "primes_3.txt"));
  EXPECT_NE(AttributesOf(Report()) & FILE_ATTRIBUTE_HIDDEN, 0U);
  EXPECT_TRUE(Leftovers(folder).empty());
}

TEST_F(ReportFileWindowsTest, FreshReportIsNeitherHiddenNorReadOnly) {
  Fill(3, 45.5);
  ASSERT_TRUE(Write().Ok);
  EXPECT_EQ(AttributesOf(Report()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY), 0U);
}

// Another program reading the old report without sharing deletion blocks the replace; the
// old report and the folder stay as they were.
TEST_F(ReportFileWindowsTest, ReportHeldOpenByAnotherProgramStaysAsItWas) {
  Fill(130, 2.5);
  PutOldReport();
  const HANDLE reader = ::CreateFileW(Report().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  const Outcome result = Write();
  ::CloseHandle(reader);
  EXPECT_FALSE(result.Ok);
  EXPECT_TRUE(result.Error.starts_with("Could not replace " + Utf8PathText(Report()) + ": "))
      << result.Error;
  EXPECT_EQ(ReportText(), kOld);
  EXPECT_TRUE(Leftovers(folder).empty());
}

TEST_F(ReportFileWindowsTest, DiskWithoutRoomFailsBeforeWritingAndSaysHowMuchIsNeeded) {
  PutOldReport();
  {
    PendingFile pending(Report());
    ASSERT_TRUE(pending.Status().Ok) << pending.Status().Error;
    pending.Reserve(std::uint64_t{1} << 60);  // far beyond any disk
    ASSERT_FALSE(pending.Status().Ok);
    EXPECT_TRUE(pending.Status().Error.starts_with("Could not write " + Utf8PathText(Report())))
        << pending.Status().Error;
    EXPECT_TRUE(
        pending.Status().Error.ends_with(" (the new report needs 1152922 TB beside the old one)"))
        << pending.Status().Error;
    pending.Write("text", 4);
    EXPECT_FALSE(pending.Publish().Ok);
  }
  EXPECT_EQ(ReportText(), kOld);
  EXPECT_TRUE(Leftovers(folder).empty());
}

TEST_F(ReportFileWindowsTest, RoomEnoughLetsTheReportThrough) {
  PutOldReport();
  PendingFile pending(Report());
  pending.Reserve(4);
  pending.Write("new\n", 4);
  ASSERT_TRUE(pending.Publish().Ok);
  EXPECT_EQ(ReportText(), "new\n");
}

// The child side of the kill test: writes into a pending report and waits to be killed.
// Runs only when started by KilledWriterLeavesOnlyTheOldReport.
TEST(PendingFileChild, DISABLED_WritesUntilKilled) {
  const char* target = std::getenv("ZORVANE_KILL_TARGET");
  ASSERT_NE(target, nullptr);
  PendingFile pending{fs::u8path(target)};
  const std::string block(1 << 20, '7');
  for (int i = 0; i < 8 && pending.Status().Ok; ++i) pending.Write(block.data(), block.size());
  for (;;) ::Sleep(1000);
}

// Names in `folder` that a writer killed half-way may leave, polled while the system closes
// the dead process's handles.
bool OnlyTheReportRemains(const fs::path& folder) {
  for (int i = 0; i < 50; ++i) {
    if (Leftovers(folder).empty()) return true;
    ::Sleep(100);
  }
  return false;
}

TEST_F(ReportFileWindowsTest, KilledWriterLeavesOnlyTheOldReport) {
  PutOldReport();
  std::wstring program(MAX_PATH, L'\0');
  program.resize(::GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
  std::wstring command = L"\"" + program +
                         L"\" --gtest_also_run_disabled_tests "
                         L"--gtest_filter=PendingFileChild.DISABLED_WritesUntilKilled";
  ASSERT_NE(::SetEnvironmentVariableW(L"ZORVANE_KILL_TARGET", Report().c_str()), 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION child{};
  ASSERT_NE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &child),
            0);
  ::SetEnvironmentVariableW(L"ZORVANE_KILL_TARGET", nullptr);
  // Killed once its temporary is there and growing.
  bool writing = false;
  for (int i = 0; i < 300 && !writing; ++i) {
    ::Sleep(100);
    writing = !Leftovers(folder).empty();
  }
  ::Sleep(200);
  ::TerminateProcess(child.hProcess, 9);
  ::WaitForSingleObject(child.hProcess, INFINITE);
  ::CloseHandle(child.hThread);
  ::CloseHandle(child.hProcess);
  EXPECT_TRUE(writing) << "the child never started writing";
  EXPECT_TRUE(OnlyTheReportRemains(folder));
  EXPECT_EQ(ReportText(), kOld);
}

}  // namespace
}  // namespace zorvane
