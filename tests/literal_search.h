// The search written the literal way (double quotient, floor equals itself, 32-bit square), the
// yardstick that tests and benchmarks compare the real search with.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace zorvane::testing {

// Stores `count` further primes in table[primeCount + 1 ...], advancing primeCount and candidate;
// the table starts with the seed 10 in slot 1 and candidate 1, and must have room for them.
inline void LiteralBatch(std::int32_t* table, std::int32_t& primeCount, std::int32_t& candidate,
                         std::int32_t count) {
  for (std::int32_t n = 0; n < count; ++n) {
    ++primeCount;
    bool isComposite = false;
    do {
      candidate += 2;
      isComposite = false;
      std::int32_t trialIndex = 0;
      std::int32_t p = 0;
      do {
        ++trialIndex;
        p = table[trialIndex];
        const double quotient = static_cast<double>(candidate) / p;
        if (std::floor(quotient) == quotient) isComposite = true;
      } while (!(p * p > candidate || isComposite));
    } while (isComposite);
    table[primeCount] = candidate;
  }
}

// The first `count` stored primes (3, 5, 7, ...).
inline std::vector<std::int32_t> LiteralPrimes(std::int32_t count) {
  std::vector<std::int32_t> table(static_cast<std::size_t>(count) + 2, 0);
  table[1] = 10;
  std::int32_t primeCount = 0;
  std::int32_t candidate = 1;
  LiteralBatch(table.data(), primeCount, candidate, count);
  return std::vector<std::int32_t>(table.begin() + 1, table.begin() + 1 + count);
}

}  // namespace zorvane::testing
