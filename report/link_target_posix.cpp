// POSIX: walks a chain of symbolic links with lstat and readlink.
#include "report/link_target_posix.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace zorvane {
namespace {

// As many hops as the kernel itself follows before it gives up with ELOOP.
constexpr int kMaxHops = 40;

}  // namespace

int FollowLinks(const std::filesystem::path& name, std::filesystem::path& file) {
  file = name;
  for (int hop = 0; hop < kMaxHops; ++hop) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(status.st_mode)) return 0;
    std::string text(PATH_MAX, '\0');
    const ssize_t length = ::readlink(file.c_str(), text.data(), text.size());
    if (length < 0) return errno;
    text.resize(static_cast<std::size_t>(length));
    const std::filesystem::path next(text);
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return ELOOP;
}

}  // namespace zorvane
