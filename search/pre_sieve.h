// Marks the candidates of a stretch of odd numbers that no small odd prime divides.
#pragma once

#include <cstddef>
#include <cstdint>

#include "search/divisor_tables.h"

namespace zorvane {

// Longest stretch sieved at once: its marks, and its survivors (about one odd number in seven),
// stay in the L1 cache; one stretch holds a default batch of 1000 primes up to the table's end.
inline constexpr std::size_t kSegmentOdds = 16384;

// How many odd numbers from `low` to sieve so that about `wanted` primes are among them,
// at most kSegmentOdds and never past kLargestServedCandidate (0 once `low` is past it).
std::size_t SegmentOdds(std::uint32_t low, std::int32_t wanted);

// Sets marks[i] to 1 when no odd prime up to kLargestSmallPrime divides low + 2i, else to 0,
// for i < odds. `low` must be odd and above kLargestSmallPrime, so that no small prime is
// crossed off as its own multiple.
void PreSieve(std::uint32_t low, std::size_t odds, const DivisorTables& tables,
              std::uint8_t* marks);

}  // namespace zorvane
