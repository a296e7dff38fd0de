// Inverses and limits of the odd primes for divisibility tests by multiplication.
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

// Biased limits are the limits XOR kSignBit: compared as signed numbers with products whose top
// bit is flipped too, they give the unsigned order, which some SIMD sets lack.
inline constexpr std::uint32_t kSignBit = 0x8000'0000;

// Candidates the side tables serve: every prime up to the square root of this bound is in them.
inline constexpr std::uint32_t kLargestServedCandidate = 0x7FFF'FFFF;

// The wheel skips multiples of 2, 3 and 5; the first stage tests these small primes.
inline constexpr std::uint32_t kWheelSpan = 60;  // two turns of 30, one block
inline constexpr std::size_t kBlockLanes = 16;   // wheel candidates per block
inline constexpr std::uint32_t kFirstSmallPrime = 7;
inline constexpr std::uint32_t kLargestSmallPrime = 311;
inline constexpr std::size_t kSmallPrimeCount = 61;  // the primes 7 to 311
// The second stage tests each survivor against this many primes before it may stop.
inline constexpr std::size_t kChunkPrimes = 64;

// Cache-line aligned storage of exactly the requested size, so sanitizers see any overread.
inline constexpr std::align_val_t kTableAlignment{64};
struct AlignedDelete {
  void operator()(std::uint32_t* table) const { ::operator delete[](table, kTableAlignment); }
};
using AlignedTable = std::unique_ptr<std::uint32_t[], AlignedDelete>;

struct DivisorTables {
  using Lanes = std::array<std::uint32_t, kBlockLanes>;

  DivisorTables();

  // Offsets of the 16 numbers below 60 that are prime to 30, ascending.
  alignas(64) Lanes wheelOffsets{};
  // Each small prime's inverse and limit repeated in every lane, so the loop loads, not broadcasts.
  alignas(64) std::array<Lanes, kSmallPrimeCount> smallInverse{};
  alignas(64) std::array<Lanes, kSmallPrimeCount> smallLimit{};
  alignas(64) std::array<Lanes, kSmallPrimeCount> smallBiasedLimit{};

  // The primes above the small ones up to the square root of kLargestServedCandidate, ascending.
  // The inverse and limit tables are padded to whole chunks with entries that never divide.
  std::vector<std::uint32_t> largePrimes;
  std::size_t paddedSize = 0;
  AlignedTable largeInverse;
  AlignedTable largeLimit;
  AlignedTable largeBiasedLimit;
};

// Built once on first use and shared by every search.
const DivisorTables& SharedDivisorTables();

}  // namespace zorvane
