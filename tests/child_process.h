// Runs part of a test in a forked child (as another user, in its own mount namespace, or to be
// killed) and brings back what it printed and how it ended.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace zorvane::testing {

// The unprivileged user and group tests drop to when they run as root.
inline constexpr uid_t kNobody = 65534;

struct ChildEnd {
  int status = 0;    // as waitpid gives it
  std::string text;  // what the child wrote to its pipe
};

// A child still running, and the reading end of the pipe it writes to.
struct StartedChild {
  pid_t pid = -1;
  int reading = -1;
};

// Forks; the child runs `body(pipeEnd)`, which writes its findings to the pipe and returns an
// exit code, so nothing of the child's returns into the test framework.
template <typename Body>
StartedChild StartChild(Body body) {
  int ends[2];
  if (::pipe(ends) != 0) std::abort();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    std::_Exit(body(ends[1]));
  }
  ::close(ends[1]);
  return {child, ends[0]};
}

// Runs `body` in a child as StartChild does and waits for it to end.
template <typename Body>
ChildEnd RunInChild(Body body) {
  const StartedChild child = StartChild(body);
  ChildEnd end;
  char buffer[4096];
  for (ssize_t got; (got = ::read(child.reading, buffer, sizeof buffer)) > 0;) {
    end.text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(child.reading);
  ::waitpid(child.pid, &end.status, 0);
  return end;
}

// Writes all of `text` to `descriptor`.
inline void Tell(int descriptor, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t wrote = ::write(descriptor, text.data() + done, text.size() - done);
    if (wrote <= 0) return;
    done += static_cast<std::size_t>(wrote);
  }
}

// Leaves root for the user nobody; false where that is not possible.
inline bool DropToNobody() {
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

}  // namespace zorvane::testing
