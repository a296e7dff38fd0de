// Inverses and limits of the odd primes for divisibility tests by multiplication, and the
// small-prime pattern the candidates are pre-sieved with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace zorvane {

// For odd p and 32-bit c: p divides c exactly when c * Inverse(p) mod 2^32 <= (2^32 - 1) / p.
std::uint32_t InverseModulo2To32(std::uint32_t oddDivisor);

// The reciprocal of a divisor d > 1 for QuotientOf and RemainderOf: 2^64 / d rounded up.
inline std::uint64_t ReciprocalOf(std::uint32_t divisor) { return ~std::uint64_t{0} / divisor + 1; }

// GCC and Clang's 128-bit integer, for the high half of a 64-bit product.
__extension__ using WideProduct = unsigned __int128;

// n / d and n mod d by multiplications instead of a division (Lemire, Kaser and Kurz, "Faster
// remainder by direct computation", 2019): exact for every 32-bit n and d.
inline std::uint32_t QuotientOf(std::uint32_t n, std::uint64_t reciprocal) {
  return static_cast<std::uint32_t>((static_cast<WideProduct>(reciprocal) * n) >> 64);
}
inline std::uint32_t RemainderOf(std::uint32_t n, std::uint32_t divisor, std::uint64_t reciprocal) {
  const std::uint64_t fraction = reciprocal * n;
  return static_cast<std::uint32_t>((static_cast<WideProduct>(fraction) * divisor) >> 64);
}

// Biased limits are the limits XOR kSignBit: compared as signed numbers with products whose top
// bit is flipped too, they give the unsigned order, which some SIMD sets lack.
inline constexpr std::uint32_t kSignBit = 0x8000'0000;

// Candidates the side tables serve: every prime up to the square root of this bound is in them.
inline constexpr std::uint32_t kLargestServedCandidate = 0x7FFF'FFFF;

// Candidates are pre-sieved by the odd primes up to this one, the last below 2^11; a pattern
// repeating every kPatternOdds odd numbers does the primes up to kLargestPatternPrime in one copy.
// Up to about here crossing off a prime's few multiples in a stretch costs less than testing
// every survivor against it; the larger primes are left to trial division.
inline constexpr std::uint32_t kLargestSmallPrime = 2039;
inline constexpr std::uint32_t kLargestPatternPrime = 13;
inline constexpr std::size_t kPatternOdds = std::size_t{3} * 5 * 7 * 11 * 13;
// The trial stage tests the survivors against this many large primes at a time.
inline constexpr std::size_t kChunkPrimes = 64;

// Cache-line aligned storage of exactly the requested size, so sanitizers see any overread.
inline constexpr std::align_val_t kTableAlignment{64};
struct AlignedDelete {
  void operator()(std::uint32_t* table) const { ::operator delete[](table, kTableAlignment); }
};
using AlignedTable = std::unique_ptr<std::uint32_t[], AlignedDelete>;

struct DivisorTables {
  DivisorTables();

  // Entry j is 1 when the odd number 2j + 1 has no odd prime factor up to kLargestPatternPrime
  // (read modulo kPatternOdds), else 0.
  std::array<std::uint8_t, kPatternOdds> sievePattern{};
  // The odd primes above kLargestPatternPrime up to kLargestSmallPrime, ascending, each with the
  // reciprocal QuotientOf and RemainderOf take.
  struct SievePrime {
    std::uint32_t prime;
    std::uint64_t reciprocal;
  };
  std::vector<SievePrime> sievePrimes;

  // The primes above the small ones up to the square root of kLargestServedCandidate, ascending.
  // The inverse and limit tables are padded to whole chunks with entries that never divide.
  std::vector<std::uint32_t> largePrimes;
  std::size_t paddedSize = 0;
  AlignedTable largeInverse;
  AlignedTable largeLimit;
  AlignedTable largeBiasedLimit;
  // The inverses XOR kSignBit: an odd number times one of these is its product with the plain
  // inverse plus 2^31, the product with its top bit flipped, at no extra cost.
  AlignedTable largeBiasedInverse;
};

// Built once on first use and shared by every search.
const DivisorTables& SharedDivisorTables();

}  // namespace zorvane
