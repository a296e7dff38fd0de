// Zero-filled allocation of the prime table.
#include "search/prime_table.h"

#include "search/large_pages.h"

#include <new>
#include <stdexcept>

namespace zorvane {

PrimeTable::PrimeTable(std::int32_t slotCount) : size_(slotCount) {
  // Slot 0 is never used and slot 1 carries the seed, so fewer than two slots is no table.
  if (slotCount < 2) throw std::invalid_argument("a prime table needs at least two slots");
  const std::size_t bytes = static_cast<std::size_t>(slotCount) * sizeof(std::int32_t);
  slots_.reset(static_cast<std::int32_t*>(std::calloc(bytes, 1)));
  if (!slots_) throw std::bad_alloc();
  AdviseLargePages(slots_.get(), bytes);
}

}  // namespace zorvane
