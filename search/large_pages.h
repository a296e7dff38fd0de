// Asks the system to back a large, lazily zeroed allocation with large pages where it can.
#pragma once

#include <cstddef>

namespace zorvane {

// A hint only: the memory stays valid and zero-filled whether or not it is taken. Filling the
// prime table page by page otherwise costs about ten thousand page faults, a fifth of the search.
void AdviseLargePages(void* memory, std::size_t bytes);

}  // namespace zorvane
