// The test hold on Linux: a FIFO the test made carries "held" out and a line back in.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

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

// Holds the FIFO through a descriptor taken when the program starts. Each end is opened through
// /proc/self/fd/N, which reaches that same FIFO even if its path names something else by then;
// opening an end blocks until the test opens the other.
class FifoHold final : public Hold {
 public:
  explicit FifoHold(int fifo) : fifo_(fifo), ends_("/proc/self/fd/" + std::to_string(fifo)) {}
  ~FifoHold() override { ::close(fifo_); }
  FifoHold(const FifoHold&) = delete;
  FifoHold& operator=(const FifoHold&) = delete;

  // Any failure ends the hold at once: the waiting test then times out and says what it missed.
  void HoldUntilReleased() override {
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
};

}  // namespace

// The program ships with the hold, so the channel must not let a stray setting write into a
// file or block on a device. O_PATH names the file without opening it: no end of a FIFO is
// taken and no device is woken, whatever the path is (links followed); fstat on that descriptor
// then says what it is, without the race of a stat followed by an open.
std::unique_ptr<Hold> OpenTestHold(const std::string& channel) {
  const int fd = OpenRetrying(channel, O_PATH);
  if (fd < 0) return nullptr;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FifoHold>(fd);
}

}  // namespace zorvane
