// Tests of the test hold's FIFO: the program says "held" and stays held until a line comes back.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/test_hold.h"
#include "tests/temp_folder.h"

namespace zorvane {
namespace {

using TestHoldFifoTest = testing::TempFolderTest;

TEST_F(TestHoldFifoTest, SaysHeldThenWaitsForALine) {
  const std::string fifo = (folder / "hold").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::atomic<bool> released = false;
  std::thread program([&] {
    OpenTestHold(fifo)->HoldUntilReleased();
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

}  // namespace
}  // namespace zorvane
