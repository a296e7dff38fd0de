// The fastest this CPU runs the search's divisibility test, as a yardstick for the engine.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zorvane {

// Primes per pass of the kernel: their inverses and limits take 8 KiB.
inline constexpr std::size_t kKernelPrimes = 1024;

// Divisibility tests per second of a tight loop on `target` (a SearchTarget id): four vectors
// of candidates share each broadcast prime, over a chunk of primes that stays in the L1 cache.
// The best of many short timed runs, since other work on the machine only ever slows it.
double DivisibilityTestsPerSecond(std::int64_t target);

// The tests the first `count` stored primes of `table` need between them: each against every
// stored prime up to the first whose square exceeds it. Only the tests by primes above `above`
// are counted, so that the ones a sieve makes instead can be left out.
std::uint64_t DivisibilityTestsNeeded(const std::int32_t* table, std::int32_t count,
                                      std::int32_t above = 0);

}  // namespace zorvane
