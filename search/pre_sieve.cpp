// The pre-sieve: a copy of the pattern of the smallest primes, then the other small primes
// crossed off one multiple at a time.
#include "search/pre_sieve.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zorvane {

std::size_t SegmentOdds(std::uint32_t low, std::int32_t wanted) {
  if (low > kLargestServedCandidate) return 0;
  // Near x about one odd number in ln(x) / 2 is prime; a small surplus is cheaper than a
  // second stretch for the last few primes of a batch.
  const double perPrime = std::log(static_cast<double>(low)) / 2.0;
  const double estimate = (static_cast<double>(wanted) + 8.0) * perPrime * 1.05;
  const std::size_t served = (kLargestServedCandidate - low) / 2 + 1;
  return std::min({static_cast<std::size_t>(estimate), kSegmentOdds, served});
}

void PreSieve(std::uint32_t low, std::size_t odds, const DivisorTables& tables,
              std::uint8_t* marks) {
  // Odd number 2j + 1 reads pattern entry j modulo kPatternOdds.
  std::size_t from = (low / 2) % kPatternOdds;
  for (std::size_t done = 0; done < odds;) {
    const std::size_t part = std::min(odds - done, kPatternOdds - from);
    std::memcpy(marks + done, tables.sievePattern.data() + from, part);
    done += part;
    from = 0;
  }
  for (const std::uint32_t p : tables.sievePrimes) {
    // The first odd multiple of p at or above low; low > p, so p itself is never crossed off.
    std::uint64_t multiple = (std::uint64_t{low} + p - 1) / p * p;
    if (multiple % 2 == 0) multiple += p;
    for (std::uint64_t i = (multiple - low) / 2; i < odds; i += p) marks[i] = 0;
  }
}

}  // namespace zorvane
