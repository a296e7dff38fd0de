// An independent list of the odd primes, by a sieve, for the tests and benchmarks that check or
// fill a prime table without the search itself.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorvane::testing {

// Odd primes below `bound` by a bit sieve over odd numbers, ascending; plain pointers keep it
// quick in unoptimised builds.
inline std::vector<std::int32_t> SievedOddPrimes(std::int64_t bound) {
  const std::int64_t odds = bound / 2;  // bit i stands for 2i + 1
  std::vector<std::uint64_t> bits(static_cast<std::size_t>(odds / 64 + 1), 0);
  std::uint64_t* crossed = bits.data();
  for (std::int64_t i = 1; (2 * i + 1) * (2 * i + 1) < bound; ++i) {
    if ((crossed[i / 64] >> (i % 64)) & 1U) continue;
    const std::int64_t p = 2 * i + 1;
    for (std::int64_t j = (p * p) / 2; j < odds; j += p) crossed[j / 64] |= 1ULL << (j % 64);
  }
  std::vector<std::int32_t> primes;
  // pi(x) < 1.26 x / ln x, so the list never grows while filled.
  primes.reserve(static_cast<std::size_t>(1.26 * bound / std::log(bound + 2.0)) + 16);
  for (std::int64_t i = 1; i < odds; ++i) {
    if (!((crossed[i / 64] >> (i % 64)) & 1U))
      primes.push_back(static_cast<std::int32_t>(2 * i + 1));
  }
  return primes;
}

}  // namespace zorvane::testing
