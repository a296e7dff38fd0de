// Builds the divisor side tables from a small sieve of their own.
#include "search/divisor_tables.h"

#include <cmath>
#include <limits>

namespace zorvane {

namespace {

constexpr std::uint32_t kNoLimit = std::numeric_limits<std::uint32_t>::max();

// Sieve of Eratosthenes over odd numbers only, so 2 is never among the results. Crossing off
// starts at n * n and steps by 2n, which reaches only odd multiples. The 64-bit counter cannot
// wrap near bound. For bound 10, 3 crosses off 9, which leaves 3, 5 and 7.
std::vector<std::uint32_t> OddPrimesUpTo(std::uint32_t bound) {
  std::vector<bool> composite(bound + 1, false);
  std::vector<std::uint32_t> primes;
  for (std::uint32_t n = 3; n <= bound; n += 2) {
    if (composite[n]) continue;
    primes.push_back(n);
    for (std::uint64_t multiple = std::uint64_t{n} * n; multiple <= bound;
         multiple += 2 * std::uint64_t{n}) {
      composite[multiple] = true;
    }
  }
  return primes;
}

void FillSievePrimes(DivisorTables& tables, const std::vector<std::uint32_t>& primes) {
  tables.sievePattern.fill(1);
  for (std::uint32_t p : primes) {
    // The primes arrive ascending, so the first one past kLargestSmallPrime ends the loop. Primes
    // above that are kept by FillLargePrimes instead.
    if (p > kLargestSmallPrime) break;
    if (p > kLargestPatternPrime) {
      tables.sievePrimes.push_back({p, ReciprocalOf(p)});
      continue;
    }
    // The odd multiples of p are 2j + 1 for j = p / 2, p / 2 + p, ...
    for (std::size_t j = p / 2; j < kPatternOdds; j += p) tables.sievePattern[j] = 0;
  }
}

AlignedTable AllocateTable(std::size_t entries) {
  return AlignedTable(static_cast<std::uint32_t*>(
      ::operator new[](entries * sizeof(std::uint32_t), kTableAlignment)));
}

void FillLargePrimes(DivisorTables& tables, const std::vector<std::uint32_t>& primes) {
  for (std::uint32_t p : primes) {
    if (p > kLargestSmallPrime) tables.largePrimes.push_back(p);
  }
  const std::size_t count = tables.largePrimes.size();
  // Rounds up to a whole number of chunks: 100 large primes give paddedSize 128.
  tables.paddedSize = (count + kChunkPrimes - 1) / kChunkPrimes * kChunkPrimes;
  tables.largeInverse = AllocateTable(tables.paddedSize);
  tables.largeLimit = AllocateTable(tables.paddedSize);
  tables.largeBiasedLimit = AllocateTable(tables.paddedSize);
  tables.largeBiasedInverse = AllocateTable(tables.paddedSize);
  for (std::size_t i = 0; i < tables.paddedSize; ++i) {
    // Padding: c * 1 <= 0 holds for no candidate, since candidates are never 0.
    const bool real = i < count;
    tables.largeInverse[i] = real ? InverseModulo2To32(tables.largePrimes[i]) : 1;
    // The limit is floor((2^32 - 1) / p), the largest quotient c / p a multiple c of p can have.
    tables.largeLimit[i] = real ? kNoLimit / tables.largePrimes[i] : 0;
    tables.largeBiasedLimit[i] = tables.largeLimit[i] ^ kSignBit;
    tables.largeBiasedInverse[i] = tables.largeInverse[i] ^ kSignBit;
  }
}

}  // namespace

std::uint32_t InverseModulo2To32(std::uint32_t oddDivisor) {
  // Newton's iteration doubles the correct low bits each step; p * p = 1 mod 8 gives 3 to start.
  std::uint32_t inverse = oddDivisor;
  // Four steps take the correct low bits from 3 to 48, which is past the 32 needed.
  for (int step = 0; step < 4; ++step) inverse *= 2 - oddDivisor * inverse;
  return inverse;
}

DivisorTables::DivisorTables() {
  // The bound is one past the rounded-down root of 0x7FFFFFFF, about 46340, so rounding in the
  // conversion to double cannot drop a needed prime.
  const auto root = static_cast<std::uint32_t>(std::sqrt(double{kLargestServedCandidate}));
  const std::vector<std::uint32_t> primes = OddPrimesUpTo(root + 1);
  FillSievePrimes(*this, primes);
  FillLargePrimes(*this, primes);
}

const DivisorTables& SharedDivisorTables() {
  // A function-local static is built on the first call, once, even when several threads call at
  // the same time.
  static const DivisorTables tables;
  return tables;
}

}  // namespace zorvane
