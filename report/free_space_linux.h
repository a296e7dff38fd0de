// Checks a file system's free space, for file systems that cannot reserve room in advance.
#pragma once

#include <cstdint>

namespace zorvane {

// ENOSPC when the file system of the open file `descriptor` has less than `bytes` free (the
// blocks kept for root count when this process is root), else 0; 0 too when it cannot tell.
int FreeSpaceShortfall(int descriptor, std::uint64_t bytes);

}  // namespace zorvane
