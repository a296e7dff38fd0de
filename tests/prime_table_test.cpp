// Tests of the prime table's allocation.
#include "search/prime_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace zorvane {
namespace {

// The full table is advised onto large pages, with ragged ends of small pages when its size is
// not a whole number of them; every slot must still read zero and take a value.
TEST(PrimeTableTest, EverySlotStartsAtZeroAndKeepsWhatIsWritten) {
  for (const std::int32_t slots : {2, 524'289, kPrimeTableSlots}) {
    PrimeTable table(slots);
    ASSERT_EQ(table.Slots(), slots);
    const std::int32_t* data = table.Data();
    EXPECT_TRUE(std::all_of(data, data + slots, [](std::int32_t slot) { return slot == 0; }))
        << slots << " slots";
    for (std::int32_t slot = 0; slot < slots; ++slot) table[slot] = slot;
    for (std::int32_t slot = 0; slot < slots; ++slot) ASSERT_EQ(table[slot], slot);
  }
}

TEST(PrimeTableTest, RefusesFewerThanTwoSlots) {
  EXPECT_THROW(PrimeTable(1), std::invalid_argument);
}

}  // namespace
}  // namespace zorvane
