// The opener runs under a keeper process: the keeper waits for it, then sends its wait status and
// error text down a pipe. If this program ends first, the keeper's write fails quietly and the
// opener and its editor carry on, never blocked on a pipe nobody reads.
#include "platform/watched_opener.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace zorvane {
namespace {

constexpr std::size_t kMaxErrorText = 2000;

// The program as execve needs it: a path, found on PATH when given as a bare name.
std::string FindProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) {
    return ::access(program.c_str(), X_OK) == 0 ? program : std::string();
  }
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= folders.size()) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::string folder = end > start ? folders.substr(start, end - start) : ".";
    std::string candidate = folder;
    candidate.append("/").append(program);
    struct stat status{};
    if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    start = end + 1;
  }
  return {};
}

// A file with no name that only the keeper reads: the opener's error text, never a pipe, so an
// editor that writes warnings after this program has gone is not killed by SIGPIPE.
int UnnamedErrorFile() {
  const char* tmp = std::getenv("TMPDIR");
  const std::string folder = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
  int descriptor = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (descriptor >= 0) return descriptor;
  std::string name = folder + "/zorvane-opener-XXXXXX";
  descriptor = ::mkostemp(name.data(), O_CLOEXEC);
  if (descriptor >= 0) ::unlink(name.c_str());
  return descriptor;
}

// What the keeper is handed: the opener's error file, the null device for its input and output,
// and the status pipe (the read end ours, the write end the keeper's). All close on exec, so the
// opener inherits only what the keeper gives it.
struct KeeperChannels {
  int errorFile = -1;
  int nullDevice = -1;
  std::array<int, 2> status{-1, -1};

  // Opens all of them, or none: false, with errno saying why.
  bool Open() {
    errorFile = UnnamedErrorFile();
    nullDevice = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (errorFile >= 0 && nullDevice >= 0 && ::pipe2(status.data(), O_CLOEXEC) == 0) return true;
    const int error = errno;
    for (const int descriptor : {errorFile, nullDevice}) {
      if (descriptor >= 0) ::close(descriptor);
    }
    errno = error;
    return false;
  }

  // In this process once the keeper is forked: everything but the status pipe's read end.
  void CloseKeepersEnds() const {
    ::close(errorFile);
    ::close(nullDevice);
    ::close(status[1]);
  }
};

// The opener's argument and environment lists as execve takes them, made before the fork: the
// child may not allocate.
class ExecArguments {
 public:
  ExecArguments(const std::string& program, const std::string& file,
                const std::vector<std::string>& environment)
      : program_(program), file_(file), variables_(environment) {
    envp_.reserve(variables_.size() + 1);
    for (std::string& variable : variables_) envp_.push_back(variable.data());
    envp_.push_back(nullptr);
  }
  ExecArguments(const ExecArguments&) = delete;
  ExecArguments& operator=(const ExecArguments&) = delete;

  char* const* Argv() { return argv_.data(); }
  char* const* Envp() { return envp_.data(); }

 private:
  std::string program_;
  std::string file_;
  std::vector<std::string> variables_;
  std::array<char*, 3> argv_{program_.data(), file_.data(), nullptr};
  std::vector<char*> envp_;
};

// Between fork and exec only async-signal-safe calls: no allocation, no locks.
[[noreturn]] void RunKeeper(const char* programPath, char* const argv[], char* const envp[],
                            int errorFile, int statusWrite, int nullDevice) {
  ::setsid();
  ::signal(SIGPIPE, SIG_IGN);
  const pid_t opener = ::fork();
  if (opener == 0) {
    ::dup2(nullDevice, STDIN_FILENO);
    ::dup2(nullDevice, STDOUT_FILENO);
    ::dup2(errorFile, STDERR_FILENO);
    ::signal(SIGPIPE, SIG_DFL);
    ::execve(programPath, argv, envp);
    ::_exit(127);
  }
  int status = 0;
  if (opener < 0) {
    status = 127 << 8;
  } else {
    while (::waitpid(opener, &status, 0) < 0 && errno == EINTR) {
    }
  }
  std::array<char, sizeof(int) + kMaxErrorText> message{};
  std::memcpy(message.data(), &status, sizeof(int));
  const ssize_t text = ::pread(errorFile, message.data() + sizeof(int), kMaxErrorText, 0);
  const std::size_t length = sizeof(int) + static_cast<std::size_t>(text > 0 ? text : 0);
  [[maybe_unused]] const ssize_t sent = ::write(statusWrite, message.data(), length);
  ::_exit(0);
}

// Why `program` did not start, from the system's error number.
StartedOpener CouldNotStart(const std::string& program, int error) {
  StartedOpener started;
  started.outcome = Outcome::Failure(program + " could not be started: " + std::strerror(error));
  return started;
}

// The last line the opener wrote, without surrounding white space.
std::string LastLine(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  const std::size_t start = text.find_last_of('\n');
  return start == std::string::npos ? text : text.substr(start + 1);
}

}  // namespace

StartedOpener StartWatchedOpener(const std::string& program, const std::string& file,
                                 const std::vector<std::string>& environment) {
  const std::string programPath = FindProgram(program);
  if (programPath.empty()) return CouldNotStart(program, ENOENT);
  KeeperChannels channels;
  if (!channels.Open()) return CouldNotStart(program, errno);
  ExecArguments arguments(program, file, environment);
  const pid_t keeper = ::fork();
  if (keeper == 0) {
    RunKeeper(programPath.c_str(), arguments.Argv(), arguments.Envp(), channels.errorFile,
              channels.status[1], channels.nullDevice);
  }
  const int forkError = errno;
  channels.CloseKeepersEnds();
  if (keeper < 0) {
    ::close(channels.status[0]);
    return CouldNotStart(program, forkError);
  }
  StartedOpener started;
  started.statusPipe = channels.status[0];
  started.keeperProcess = keeper;
  return started;
}

std::string OpenerEnding(const StartedOpener& started, std::string_view program) {
  std::string message;
  std::array<char, 512> chunk{};
  for (;;) {
    const ssize_t got = ::read(started.statusPipe, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    message.append(chunk.data(), static_cast<std::size_t>(got));
  }
  ::close(started.statusPipe);
  // End of file means the keeper has closed its end on exiting: this wait is short.
  while (::waitpid(started.keeperProcess, nullptr, 0) < 0 && errno == EINTR) {
  }
  const std::string name(program);
  if (message.size() < sizeof(int)) return name + " ended without saying how";
  int status = 0;
  std::memcpy(&status, message.data(), sizeof(int));
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  const std::string said = LastLine(message.substr(sizeof(int)));
  const std::string how = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                            : "signal " + std::to_string(WTERMSIG(status));
  return said.empty() ? name + " ended with " + how : said + " (" + how + ")";
}

void StopWatching(const StartedOpener& started) {
  if (started.statusPipe >= 0) ::close(started.statusPipe);
  // The keeper exits as soon as it has reported, or when its report finds no reader.
  if (started.keeperProcess > 0) ::waitpid(started.keeperProcess, nullptr, WNOHANG);
}

}  // namespace zorvane
