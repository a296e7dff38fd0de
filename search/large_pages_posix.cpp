// Transparent huge pages for the aligned interior of an allocation.
#include <sys/mman.h>

#include <cstdint>

#include "search/large_pages.h"

namespace zorvane {

void AdviseLargePages(void* memory, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  // The kernel gives huge pages only to whole, aligned 2 MB ranges; the ragged ends keep small
  // pages. Pages not yet touched stay unallocated either way.
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(memory) % kHugePage;
  const std::size_t lead = misalignment == 0 ? 0 : kHugePage - misalignment;
  if (bytes <= lead) return;
  const std::size_t whole = (bytes - lead) / kHugePage * kHugePage;
  if (whole > 0) {
    // Failure only means small pages, as before.
    static_cast<void>(madvise(static_cast<char*>(memory) + lead, whole, MADV_HUGEPAGE));
  }
#else
  static_cast<void>(memory);
  static_cast<void>(bytes);
#endif
}

}  // namespace zorvane
