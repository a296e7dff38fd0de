// The fixed table of found primes: allocated once, zero-filled, never resized.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace zorvane {

// 10,000,001 slots: slot 0 stays empty, slots 1..10,000,000 hold the primes after 2.
inline constexpr std::int32_t kPrimeTableSlots = 10'000'001;

class PrimeTable {
 public:
  // The slots come from calloc, so pages never written cost no resident memory.
  explicit PrimeTable(std::int32_t slotCount = kPrimeTableSlots);

  std::int32_t& operator[](std::int64_t index) { return slots_[index]; }
  std::int32_t operator[](std::int64_t index) const { return slots_[index]; }

  std::int32_t* Data() { return slots_.get(); }
  const std::int32_t* Data() const { return slots_.get(); }
  std::int32_t Slots() const { return size_; }

 private:
  struct FreeDeleter {
    void operator()(std::int32_t* table) const { std::free(table); }
  };
  std::unique_ptr<std::int32_t[], FreeDeleter> slots_;
  std::int32_t size_;
};

}  // namespace zorvane
