// Windows only: the report file against read-only and hidden reports, a report another program
// holds open, a disk without room, a writer killed half-way and the temporaries writers leave.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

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

// The old report's attributes, and what they let the new one do and keep.
struct AttributeCase {
  const char* name;
  bool oldReport;  // a report is there before, with `oldAttributes`
  DWORD oldAttributes;
  bool replaced;     // else the old report stays, and the user learns that access was denied
  DWORD attributes;  // hidden and read-only as the report has them afterwards
};

void PrintTo(const AttributeCase& c, std::ostream* os) { *os << c.name; }

class ReportAttributesTest : public ReportFileWindowsTest,
                             public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(ReportAttributesTest, NewReportKeepsTheOldOnesAttributesAndAReadOnlyOneStays) {
  const AttributeCase& c = GetParam();
  Fill(3, 45.5);
  if (c.oldReport) {
    PutOldReport();
    ASSERT_NE(::SetFileAttributesW(Report().c_str(), c.oldAttributes), 0);
  }
  const Outcome result = Write();
  if (c.replaced) {
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(ReportText(), ReadFile(fs::path(ZORVANE_GOLDEN_DIR) / "primes_3.txt"));
  } else {
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error, "Could not write " + Utf8PathText(Report()) + ": " +
                                testing::SystemReasonText(testing::SystemFailure::AccessDenied));
    EXPECT_EQ(ReportText(), kOld);
  }
  EXPECT_EQ(AttributesOf(Report()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
            c.attributes);
  EXPECT_TRUE(Leftovers(folder).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Attributes, ReportAttributesTest,
    ::testing::Values(AttributeCase{"FreshReportIsNeitherHiddenNorReadOnly", false, 0, true, 0},
                      AttributeCase{"HiddenReportIsReplacedAndStaysHidden", true,
                                    FILE_ATTRIBUTE_HIDDEN, true, FILE_ATTRIBUTE_HIDDEN},
                      AttributeCase{"ReadOnlyReportIsNotReplaced", true, FILE_ATTRIBUTE_READONLY,
                                    false, FILE_ATTRIBUTE_READONLY},
                      AttributeCase{"HiddenReadOnlyReportIsNotReplaced", true,
                                    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY, false,
                                    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY}),
    [](const auto& info) { return std::string(info.param.name); });

// How another program holds the old report open: with what it shares, and from when on.
struct HolderCase {
  const char* name;
  DWORD share;
  bool opensHalfWay;  // while the list is written, else before the report starts
};

void PrintTo(const HolderCase& c, std::ostream* os) { *os << c.name; }

class ReportInUseTest : public ReportFileWindowsTest,
                        public ::testing::WithParamInterface<HolderCase> {
 protected:
  void TearDown() override {
    Release();
    ReportFileWindowsTest::TearDown();
  }
  void Hold() {
    holder = ::CreateFileW(Report().c_str(), GENERIC_READ, GetParam().share, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  void Release() {
    if (holder != INVALID_HANDLE_VALUE) ::CloseHandle(holder);
    holder = INVALID_HANDLE_VALUE;
  }

  HANDLE holder = INVALID_HANDLE_VALUE;
};

// Opens the old report as the other program when the list is half written.
struct HoldingHalfWay final : ProgressSink {
  std::function<void()> hold;
  void Progress(std::int16_t Percent) override {
    if (Percent == 50) hold();
  }
};

// A program that holds the old report without sharing its deletion keeps the new one from
// taking its place: held from the start, the report stops before the list. The user learns
// why, and the old report and the folder stay as they were.
TEST_P(ReportInUseTest, OldReportStaysAndTheMessageSaysAnotherProgramUsesIt) {
  Fill(130, 2.5);
  PutOldReport();
  HoldingHalfWay progress;
  progress.hold = [this] {
    if (GetParam().opensHalfWay) Hold();
  };
  if (!GetParam().opensHalfWay) Hold();
  const Outcome result = WriteReport(state, progress, folder, ".");
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  Release();
  EXPECT_EQ(result.Error, "Could not replace " + Utf8PathText(Report()) +
                              ": another program is using it. Close it and click Report again.");
  EXPECT_EQ(state.ProgressStep, GetParam().opensHalfWay ? 101 : 1);
  EXPECT_EQ(ReportText(), kOld);
  EXPECT_TRUE(Leftovers(folder).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Holders, ReportInUseTest,
    ::testing::Values(HolderCase{"SharingNothingFromTheStart", 0, false},
                      HolderCase{"SharingReadingFromTheStart", FILE_SHARE_READ, false},
                      HolderCase{"SharingAllButDeletionFromTheStart",
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, false},
                      HolderCase{"SharingNothingHalfWay", 0, true},
                      HolderCase{"SharingReadingHalfWay", FILE_SHARE_READ, true}),
    [](const auto& info) { return std::string(info.param.name); });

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

// A name beside the report, and whether the next report takes it for a dead writer's temporary.
struct LeftoverCase {
  const char* label;
  const wchar_t* name;
  bool removed;
};

void PrintTo(const LeftoverCase& c, std::ostream* os) { *os << c.label; }

class LeftoverTest : public ReportFileWindowsTest,
                     public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(LeftoverTest, NextReportRemovesOnlyTemporariesOfItsOwnName) {
  Fill(3, 45.5);
  const fs::path leftover = folder / GetParam().name;
  std::ofstream(leftover) << "left behind";
  ASSERT_NE(::SetFileAttributesW(leftover.c_str(), FILE_ATTRIBUTE_HIDDEN), 0);
  ASSERT_TRUE(Write().Ok);
  EXPECT_EQ(fs::exists(leftover), !GetParam().removed);
  EXPECT_EQ(ReportText(), ReadFile(fs::path(ZORVANE_GOLDEN_DIR) / "primes_3.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, LeftoverTest,
    ::testing::Values(LeftoverCase{"DeadWritersTemporary", L".Primes.txt.0123456789abcdef", true},
                      LeftoverCase{"TagTooShort", L".Primes.txt.0123456789abcde", false},
                      LeftoverCase{"TagTooLong", L".Primes.txt.0123456789abcdef0", false},
                      LeftoverCase{"TagNotHex", L".Primes.txt.0123456789abcdeg", false},
                      LeftoverCase{"OtherFilesTemporary", L".Notes.txt.0123456789abcdef", false},
                      LeftoverCase{"NotHidden", L"Primes.txt.0123456789abcdef", false}),
    [](const auto& info) { return std::string(info.param.label); });

// This test program's path, to start it again as a child.
std::wstring ThisProgram() {
  std::wstring program(MAX_PATH, L'\0');
  program.resize(::GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
  return program;
}

// Another process that holds a temporary as a live writer does, without sharing its deletion,
// until it is killed: a suspended copy of this program, given the handle.
class OtherWriter {
 public:
  explicit OtherWriter(const fs::path& temporary) {
    const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
    std::wstring command = L"\"" + ThisProgram() + L"\" --gtest_list_tests";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    started_ = file != INVALID_HANDLE_VALUE &&
               ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                                nullptr, nullptr, &startup, &process_) != 0;
    HANDLE given = nullptr;
    started_ = started_ && ::DuplicateHandle(::GetCurrentProcess(), file, process_.hProcess, &given,
                                             0, FALSE, DUPLICATE_SAME_ACCESS) != 0;
    if (file != INVALID_HANDLE_VALUE) ::CloseHandle(file);
  }
  ~OtherWriter() {
    Kill();
    if (process_.hProcess != nullptr) {
      ::CloseHandle(process_.hThread);
      ::CloseHandle(process_.hProcess);
    }
  }
  OtherWriter(const OtherWriter&) = delete;
  OtherWriter& operator=(const OtherWriter&) = delete;

  bool Started() const { return started_; }
  // Returns once the process is gone, and with it its handles.
  void Kill() {
    if (process_.hProcess == nullptr) return;
    ::TerminateProcess(process_.hProcess, 9);
    ::WaitForSingleObject(process_.hProcess, INFINITE);
  }

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

TEST_F(ReportFileWindowsTest, LiveWritersTemporaryIsKeptAndRemovedOnceTheWriterIsKilled) {
  Fill(3, 45.5);
  const fs::path temporary = folder / L".Primes.txt.0123456789abcdef";
  OtherWriter writer(temporary);
  ASSERT_TRUE(writer.Started());
  ASSERT_TRUE(Write().Ok);
  EXPECT_TRUE(fs::exists(temporary));
  writer.Kill();
  ASSERT_TRUE(Write().Ok);
  EXPECT_FALSE(fs::exists(temporary));
  EXPECT_EQ(ReportText(), ReadFile(fs::path(ZORVANE_GOLDEN_DIR) / "primes_3.txt"));
}

// The child side of the kill test: writes into a pending report, says so through the event
// named in ZORVANE_KILL_WRITING and waits to be killed. Runs only when started by
// KilledWriterLeavesOnlyTheOldReport.
TEST(PendingFileChild, DISABLED_WritesUntilKilled) {
  const char* target = std::getenv("ZORVANE_KILL_TARGET");
  const char* writing = std::getenv("ZORVANE_KILL_WRITING");
  ASSERT_NE(target, nullptr);
  ASSERT_NE(writing, nullptr);
  PendingFile pending{Utf8Path(target)};
  const std::string block(1 << 20, '7');
  for (int i = 0; i < 8 && pending.Status().Ok; ++i) pending.Write(block.data(), block.size());
  ASSERT_TRUE(pending.Status().Ok) << pending.Status().Error;
  const HANDLE written = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, writing);
  ASSERT_NE(written, nullptr);
  ::SetEvent(written);
  ::Sleep(INFINITE);
}

TEST_F(ReportFileWindowsTest, KilledWriterLeavesOnlyTheOldReport) {
  PutOldReport();
  // Unique in the Wine prefix or Windows session the tests share.
  const std::string writingName = "zorvane-kill-test-" + std::to_string(::GetCurrentProcessId());
  const HANDLE writing = ::CreateEventA(nullptr, TRUE, FALSE, writingName.c_str());
  ASSERT_NE(writing, nullptr);
  std::wstring command = L"\"" + ThisProgram() +
                         L"\" --gtest_also_run_disabled_tests "
                         L"--gtest_filter=PendingFileChild.DISABLED_WritesUntilKilled";
  ASSERT_NE(::SetEnvironmentVariableW(L"ZORVANE_KILL_TARGET", Report().c_str()), 0);
  ASSERT_NE(::SetEnvironmentVariableA("ZORVANE_KILL_WRITING", writingName.c_str()), 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION child{};
  const bool started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0,
                                        nullptr, nullptr, &startup, &child) != 0;
  ::SetEnvironmentVariableW(L"ZORVANE_KILL_TARGET", nullptr);
  ::SetEnvironmentVariableW(L"ZORVANE_KILL_WRITING", nullptr);
  ASSERT_TRUE(started);
  // Killed once its temporary holds what it wrote; a child that ends first has failed.
  const std::array<HANDLE, 2> ends = {writing, child.hProcess};
  const DWORD first = ::WaitForMultipleObjects(2, ends.data(), FALSE, 60'000);
  ::TerminateProcess(child.hProcess, 9);
  // Its handles, and with them the temporary, are gone once the process is.
  ::WaitForSingleObject(child.hProcess, INFINITE);
  ::CloseHandle(child.hThread);
  ::CloseHandle(child.hProcess);
  ::CloseHandle(writing);
  EXPECT_EQ(first, WAIT_OBJECT_0) << "the child never said it was writing";
  EXPECT_TRUE(Leftovers(folder).empty());
  EXPECT_EQ(ReportText(), kOld);
}

}  // namespace
}  // namespace zorvane
