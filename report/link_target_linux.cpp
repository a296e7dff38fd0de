// Linux report file: walks a chain of symbolic links, one link read at a time.
#include "report/link_target_linux.h"

#include <cerrno>
#include <system_error>

namespace zorvane {
namespace {

// As many hops as the kernel itself follows before it gives up with ELOOP.
constexpr int kMaxHops = 40;

}  // namespace

int FollowLinks(const std::filesystem::path& name, std::filesystem::path& file) {
  file = name;
  for (int hop = 0; hop < kMaxHops; ++hop) {
    // On POSIX the error codes of std::filesystem carry the errno itself.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
    if (error) return error.value() == ENOENT ? 0 : error.value();
    if (!std::filesystem::is_symlink(status)) return 0;
    const std::filesystem::path next = std::filesystem::read_symlink(file, error);
    if (error) return error.value();
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return ELOOP;
}

}  // namespace zorvane
