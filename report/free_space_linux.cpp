// Linux report file: free space from fstatvfs.
#include "report/free_space_linux.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

namespace zorvane {

int FreeSpaceShortfall(int descriptor, std::uint64_t bytes) {
  struct statvfs space{};
  if (::fstatvfs(descriptor, &space) != 0) return 0;  // unknown: the writes will tell
  const std::uint64_t freeBlocks = ::geteuid() == 0 ? space.f_bfree : space.f_bavail;
  return freeBlocks * space.f_frsize < bytes ? ENOSPC : 0;
}

}  // namespace zorvane
