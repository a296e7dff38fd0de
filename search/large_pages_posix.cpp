// Transparent huge pages for the aligned interior of an allocation.
#include <sys/mman.h>

#include <cstdint>

#include "search/large_pages.h"

namespace zorvane {

void AdviseLargePages(void* memory, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  // The kernel gives huge pages only to whole, aligned 2 MB ranges; the ragged ends keep small
  // pages. Pages not yet touched stay unallocated either way.
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const auto start = reinterpret_cast<std::uintptr_t>(memory);
  const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
  if (first < last) {
    // Failure only means small pages, as before.
    static_cast<void>(madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE));
  }
#else
  static_cast<void>(memory);
  static_cast<void>(bytes);
#endif
}

}  // namespace zorvane
