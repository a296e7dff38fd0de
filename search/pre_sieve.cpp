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
  const auto length = static_cast<std::uint32_t>(odds);
  std::uint8_t spare = 0;
  for (const auto [p, reciprocal] : tables.sievePrimes) {
    // The distance from low up to the first odd multiple of p; low > p, so p itself is never
    // crossed off. Both are odd, so an odd distance reaches an even multiple and takes one more.
    const std::uint32_t remainder = RemainderOf(low, p, reciprocal);
    std::uint32_t distance = remainder == 0 ? 0 : p - remainder;
    distance += (distance & 1U) * p;
    // Every start below p meets the same number of multiples in the stretch, and one more when
    // it is below the remainder. That number changes slowly from prime to prime, so the loop's
    // end is predicted, where a loop to the stretch's end was mispredicted once for every prime;
    // the one more goes to a spare byte when it falls past the stretch.
    const std::uint32_t first = distance / 2;
    const std::uint32_t whole = QuotientOf(length, reciprocal);
    std::size_t i = first;
    for (std::uint32_t n = 0; n < whole; ++n, i += p) marks[i] = 0;
    *(first < length - whole * p ? marks + i : &spare) = 0;
  }
}

}  // namespace zorvane
