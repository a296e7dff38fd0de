// The search written the literal way (double quotient, floor equals itself), for comparisons.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace zorvane::testing {

// The first `count` stored primes (3, 5, 7, ...), with the seed-10 start of the original.
inline std::vector<std::int32_t> LiteralPrimes(std::int32_t count) {
  std::vector<std::int32_t> table(static_cast<std::size_t>(count) + 2, 0);
  table[1] = 10;
  std::int32_t primeCount = 0;
  std::int32_t candidate = 1;
  for (std::int32_t n = 1; n <= count; ++n) {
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
  return std::vector<std::int32_t>(table.begin() + 1, table.begin() + 1 + count);
}

}  // namespace zorvane::testing
