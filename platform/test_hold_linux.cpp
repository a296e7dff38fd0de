// The test hold on Linux: a FIFO the test made carries "held" out and a line back in.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/test_hold.h"

namespace zorvane {

namespace {

int OpenRetrying(const std::string& path, int flags) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Lets a hold go on once `bound` has passed, unless it ends first. Each step of the hold waits
// for the test in the system (an open for the other end, a read for the line), so the bound takes
// both ends itself, which never waits: a waiting open returns, and the empty line it sends ends
// the read. Its ends stay open until the hold is over, so that no write finds the FIFO unread.
class GoOnAfter {
 public:
  GoOnAfter(std::string ends, std::chrono::milliseconds bound)
      : watch_([this, ends = std::move(ends), bound, over = over_.get_future()] {
          if (over.wait_for(bound) == std::future_status::ready) return;
          bothEnds_ = OpenRetrying(ends, O_RDWR | O_NONBLOCK);
          if (bothEnds_ < 0) return;
          // A FIFO too full to take the line has lines for the hold to read already.
          [[maybe_unused]] const ssize_t sent = ::write(bothEnds_, "\n", 1);
        }) {}
  ~GoOnAfter() {
    over_.set_value();
    watch_.join();
    if (bothEnds_ >= 0) ::close(bothEnds_);
  }
  GoOnAfter(const GoOnAfter&) = delete;
  GoOnAfter& operator=(const GoOnAfter&) = delete;

 private:
  std::promise<void> over_;
  int bothEnds_ = -1;  // written by watch_ alone, read once it has ended
  std::thread watch_;
};

// Holds the FIFO through a descriptor taken when the program starts. Each end is opened through
// /proc/self/fd/N, which reaches that same FIFO even if its path names something else by then;
// opening an end blocks until the test opens the other.
class FifoHold final : public Hold {
 public:
  FifoHold(int fifo, std::chrono::milliseconds releaseBound)
      : fifo_(fifo), ends_("/proc/self/fd/" + std::to_string(fifo)), releaseBound_(releaseBound) {}
  ~FifoHold() override { ::close(fifo_); }
  FifoHold(const FifoHold&) = delete;
  FifoHold& operator=(const FifoHold&) = delete;

  // Any failure ends the hold at once: the waiting test then times out and says what it missed.
  void HoldUntilReleased() override {
    const GoOnAfter bound(ends_, releaseBound_);
    SayHeld();
    WaitForLine();
  }

 private:
  // The test reads until the end of file, so the end is closed before waiting to be let go.
  void SayHeld() const {
    const int fd = OpenRetrying(ends_, O_WRONLY);
    if (fd < 0) return;
    std::string_view rest = "held\n";
    while (!rest.empty()) {
      const ssize_t written = ::write(fd, rest.data(), rest.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
    ::close(fd);
  }

  void WaitForLine() const {
    const int fd = OpenRetrying(ends_, O_RDONLY);
    if (fd < 0) return;
    char c = 0;
    for (;;) {
      const ssize_t got = ::read(fd, &c, 1);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0 || c == '\n') break;
    }
    ::close(fd);
  }

  int fifo_;
  std::string ends_;
  std::chrono::milliseconds releaseBound_;
};

}  // namespace

// The program ships with the hold, so the channel must not let a stray setting write into a
// file or block on a device. O_PATH names the file without opening it: no end of a FIFO is
// taken and no device is woken, whatever the path is (links followed); fstat on that descriptor
// then says what it is, without the race of a stat followed by an open.
std::unique_ptr<Hold> OpenTestHold(const std::string& channel,
                                   std::chrono::milliseconds releaseBound) {
  const int fd = OpenRetrying(channel, O_PATH);
  if (fd < 0) return nullptr;
  struct stat status{};
  if (::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FifoHold>(fd, releaseBound);
}

}  // namespace zorvane
