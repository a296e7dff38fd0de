// Tests of the test hold's FIFO: the program says "held" and stays held until a line comes back;
// a channel that is no FIFO gives no hold and is left as it was.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/held_progress.h"
#include "platform/test_hold.h"
#include "tests/fake_progress.h"
#include "tests/temp_folder.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

// Plays the test's side through `fifo` while `hold` holds the program: reads "held" to the end
// of file, checks that the program is still held, then lets it go.
void ExpectHeldUntilReleased(Hold& hold, const std::string& fifo) {
  std::atomic<bool> released = false;
  std::thread program([&] {
    hold.HoldUntilReleased();
    released = true;
  });
  // Reads to the end of file: the program closes its end once "held" is written.
  std::ifstream in(fifo);
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(said, "held\n");
  // Opening for writing returns once the program has opened its end to read the line.
  std::ofstream out(fifo);
  EXPECT_FALSE(released);
  out << "go\n" << std::flush;
  program.join();
  EXPECT_TRUE(released);
}

using TestHoldFifoTest = testing::TempFolderTest;

TEST_F(TestHoldFifoTest, SaysHeldThenWaitsForALine) {
  const std::string fifo = (folder / "hold").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::unique_ptr<Hold> hold = OpenTestHold(fifo);
  ASSERT_NE(hold, nullptr);
  ExpectHeldUntilReleased(*hold, fifo);
}

// The FIFO found when the program starts stays the channel: a file put under its name later is
// never written.
TEST_F(TestHoldFifoTest, KeepsToTheFifoItFoundAtTheStart) {
  const fs::path channel = folder / "hold";
  const fs::path moved = folder / "moved";
  ASSERT_EQ(::mkfifo(channel.c_str(), 0600), 0);
  const std::unique_ptr<Hold> hold = OpenTestHold(channel.string());
  ASSERT_NE(hold, nullptr);
  fs::rename(channel, moved);
  std::ofstream(channel) << "planted\n";
  ExpectHeldUntilReleased(*hold, moved.string());
  EXPECT_EQ(testing::ReadFile(channel), "planted\n");
}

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
