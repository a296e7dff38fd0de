// Tests of the test hold's FIFO: the program says "held" and stays held until a line comes back,
// or goes on by itself once the bound has passed; a channel that is no FIFO gives no hold and is
// left as it was. The test's side never waits on the program without a limit.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/held_progress.h"
#include "platform/test_hold.h"
#include "tests/fake_progress.h"
#include "tests/temp_folder.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// How long the test waits for any answer from the hold: it bounds only a failure.
constexpr milliseconds kAnswerLimit = std::chrono::seconds(60);

// The hold on a thread of its own, as in the program. A hold that never returns is left behind
// with what it uses, so that the test fails instead of hanging.
class HeldProgram {
 public:
  explicit HeldProgram(std::shared_ptr<Hold> hold)
      : returned_(done_->get_future()), thread_([hold = std::move(hold), done = done_] {
          hold->HoldUntilReleased();
          done->set_value();
        }) {}
  ~HeldProgram() {
    if (ended_) {
      thread_.join();
    } else {
      thread_.detach();
    }
  }
  HeldProgram(const HeldProgram&) = delete;
  HeldProgram& operator=(const HeldProgram&) = delete;

  // Whether the hold returns within kAnswerLimit.
  bool Returns() {
    ended_ = ended_ || returned_.wait_for(kAnswerLimit) == std::future_status::ready;
    return ended_;
  }

 private:
  std::shared_ptr<std::promise<void>> done_ = std::make_shared<std::promise<void>>();
  std::future<void> returned_;
  bool ended_ = false;
  std::thread thread_;
};

// What the program says through `fifo`, read to the end of file as the end-to-end tests read
// it; short of that when the program says nothing for kAnswerLimit. Opened without waiting for
// a writer, and poll tells of the end of file only once a writer has come and gone.
std::string ReadToEnd(const std::string& fifo) {
  const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "(no reading end)";
  std::string said;
  pollfd readable{fd, POLLIN, 0};
  std::array<char, 64> chunk{};
  while (::poll(&readable, 1, static_cast<int>(kAnswerLimit.count())) > 0) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got == 0) break;
    if (got > 0) said.append(chunk.data(), static_cast<std::size_t>(got));
  }
  ::close(fd);
  return said;
}

// The test's end for letting the program go: taken for reading and writing, which never waits
// for the program, and kept open, so that what the program leaves unread stays there to be seen.
class ReleaseEnd {
 public:
  explicit ReleaseEnd(const std::string& fifo)
      : fd_(::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {}
  ~ReleaseEnd() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReleaseEnd(const ReleaseEnd&) = delete;
  ReleaseEnd& operator=(const ReleaseEnd&) = delete;

  bool Send(std::string_view text) const {
    return fd_ >= 0 && ::write(fd_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  std::string Unread() const {
    std::string unread;
    std::array<char, 64> chunk{};
    for (ssize_t got = 0; (got = ::read(fd_, chunk.data(), chunk.size())) > 0;) {
      unread.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return unread;
  }

 private:
  int fd_;
};

// Plays the test's side through `fifo` while `hold` holds the program: reads "held" to the end
// of file, then sends a line and one more. The hold must have taken exactly the first line: a
// hold that went on before it came leaves both unread.
void ExpectHeldUntilReleased(std::unique_ptr<Hold> hold, const std::string& fifo) {
  HeldProgram program(std::move(hold));
  EXPECT_EQ(ReadToEnd(fifo), "held\n");
  const ReleaseEnd release(fifo);
  ASSERT_TRUE(release.Send("go\nnext\n"));
  ASSERT_TRUE(program.Returns()) << "the hold did not go on once released";
  EXPECT_EQ(release.Unread(), "next\n");
}

using TestHoldFifoTest = testing::TempFolderTest;

TEST_F(TestHoldFifoTest, SaysHeldThenWaitsForALine) {
  const std::string fifo = (folder / "hold").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::unique_ptr<Hold> hold = OpenTestHold(fifo);
  ASSERT_NE(hold, nullptr);
  ExpectHeldUntilReleased(std::move(hold), fifo);
}

// The FIFO found when the program starts stays the channel: a file put under its name later is
// never written.
TEST_F(TestHoldFifoTest, KeepsToTheFifoItFoundAtTheStart) {
  const fs::path channel = folder / "hold";
  const fs::path moved = folder / "moved";
  ASSERT_EQ(::mkfifo(channel.c_str(), 0600), 0);
  std::unique_ptr<Hold> hold = OpenTestHold(channel.string());
  ASSERT_NE(hold, nullptr);
  fs::rename(channel, moved);
  std::ofstream(channel) << "planted\n";
  ExpectHeldUntilReleased(std::move(hold), moved.string());
  EXPECT_EQ(testing::ReadFile(channel), "planted\n");
}

// Where the test stops answering; the hold waits there for something in the system.
enum class TestStops {
  BeforeReadingHeld,   // the program waits to say "held"
  AfterReadingHeld,    // it waits for the test to open its end for the line
  WithTheLineEndOpen,  // it waits for the line itself
};

struct UnansweredCase {
  const char* name;
  TestStops stops;
};

void PrintTo(const UnansweredCase& c, std::ostream* os) { *os << c.name; }

class TestHoldBoundTest : public testing::TempFolderTest,
                          public ::testing::WithParamInterface<UnansweredCase> {};

// A program held with no one to let it go goes on by itself once the bound has passed, wherever
// the test stopped.
TEST_P(TestHoldBoundTest, GoesOnUnreleasedOnceTheBoundHasPassed) {
  constexpr milliseconds kBound(300);
  const std::string fifo = (folder / "hold").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::unique_ptr<Hold> hold = OpenTestHold(fifo, kBound);
  ASSERT_NE(hold, nullptr);
  const auto calledBefore = std::chrono::steady_clock::now();
  HeldProgram program(std::move(hold));
  if (GetParam().stops != TestStops::BeforeReadingHeld) {
    EXPECT_EQ(ReadToEnd(fifo), "held\n");
  }
  std::unique_ptr<ReleaseEnd> lineEnd;
  if (GetParam().stops == TestStops::WithTheLineEndOpen) {
    lineEnd = std::make_unique<ReleaseEnd>(fifo);
  }
  ASSERT_TRUE(program.Returns()) << "the hold did not go on by itself";
  EXPECT_GE(std::chrono::steady_clock::now() - calledBefore, kBound);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, TestHoldBoundTest,
    ::testing::Values(UnansweredCase{"BeforeReadingHeld", TestStops::BeforeReadingHeld},
                      UnansweredCase{"AfterReadingHeld", TestStops::AfterReadingHeld},
                      UnansweredCase{"WithTheLineEndOpen", TestStops::WithTheLineEndOpen}),
    [](const auto& info) { return std::string(info.param.name); });

// Every name under a folder with what it holds: a file's bytes, a link's target, or a mark.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const std::string& name : testing::NamesUnder(folder)) {
    const fs::path path = folder / name;
    if (fs::is_symlink(path)) {
      contents[name] = "link to " + fs::read_symlink(path).string();
    } else if (fs::is_regular_file(path)) {
      contents[name] = testing::ReadFile(path);
    } else {
      contents[name] = "folder";
    }
  }
  return contents;
}

struct NotAFifoCase {
  const char* name;
  // Puts something other than a FIFO (or nothing) at `channel`.
  void (*make)(const fs::path& channel);
};

class TestHoldNotAFifoTest : public testing::TempFolderTest,
                             public ::testing::WithParamInterface<NotAFifoCase> {};

// As the shipped program meets a stray setting: the report's progress goes on unheld and
// nothing under the name is opened for writing, made or changed.
TEST_P(TestHoldNotAFifoTest, GivesNoHoldAndLeavesThePathAsItWas) {
  const fs::path channel = folder / "hold";
  GetParam().make(channel);
  const std::map<std::string, std::string> before = Contents(folder);
  testing::RecordingProgress window;
  const TestHoldOrWindow progress(window, "0", channel.c_str());
  progress.Sink().Progress(0);
  progress.Sink().Progress(101);
  EXPECT_EQ(window.calls, (std::vector<int>{0, 101}));
  EXPECT_EQ(Contents(folder), before);
}

INSTANTIATE_TEST_SUITE_P(
    Channels, TestHoldNotAFifoTest,
    ::testing::Values(
        NotAFifoCase{"RegularFile",
                     [](const fs::path& channel) { std::ofstream(channel) << "a file\n"; }},
        NotAFifoCase{"Folder", [](const fs::path& channel) { fs::create_directory(channel); }},
        NotAFifoCase{"Missing", [](const fs::path& /*channel*/) {}},
        NotAFifoCase{"LinkToRegularFile",
                     [](const fs::path& channel) {
                       std::ofstream(channel.parent_path() / "target") << "a file\n";
                       fs::create_symlink("target", channel);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvane
