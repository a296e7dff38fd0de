// The test hold on POSIX systems: a FIFO the test made carries "held" out and a line back in.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/test_hold.h"

namespace zorvane {

namespace {

// Opening one end of a FIFO blocks until the test opens the other.
int OpenFifo(const std::string& path, int flags) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

class FifoHold final : public Hold {
 public:
  explicit FifoHold(std::string path) : path_(std::move(path)) {}

  // Any failure ends the hold at once: the waiting test then times out and says what it missed.
  void HoldUntilReleased() override {
    SayHeld();
    WaitForLine();
  }

 private:
  // The test reads until the end of file, so the end is closed before waiting to be let go.
  void SayHeld() const {
    const int fd = OpenFifo(path_, O_WRONLY);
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
    const int fd = OpenFifo(path_, O_RDONLY);
    if (fd < 0) return;
    char c = 0;
    for (;;) {
      const ssize_t got = ::read(fd, &c, 1);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0 || c == '\n') break;
    }
    ::close(fd);
  }

  std::string path_;
};

}  // namespace

std::unique_ptr<Hold> OpenTestHold(const std::string& channel) {
  return std::make_unique<FifoHold>(channel);
}

}  // namespace zorvane
