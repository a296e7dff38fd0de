// Windows grants large pages only to accounts with the lock-pages right and only to memory
// committed at once, so the table keeps ordinary pages there.
#include "search/large_pages.h"

namespace zorvane {

void AdviseLargePages(void* /*memory*/, std::size_t /*bytes*/) {}

}  // namespace zorvane
