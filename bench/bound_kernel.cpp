// The yardstick kernel, compiled once per SIMD target like the search itself.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "bench/bound_kernel.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep
// Must come after foreach_target.h, which includes this file once per target.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "bench/bound_kernel.h"
#include "hwy/highway.h"
#include "search/divisibility-inl.h"
#include "search/divisor_tables.h"

HWY_BEFORE_NAMESPACE();
namespace zorvane {
namespace HWY_NAMESPACE {

// Runs `rounds` passes of four candidate vectors over the kernel's primes; returns the tests
// made and adds the lanes no prime divided to `undivided`, so the work cannot be optimised away.
std::uint64_t KernelRounds(const std::uint32_t* candidates, std::uint64_t rounds,
                           std::uint64_t* undivided) {
  const DivisorTables& tables = SharedDivisorTables();
  const std::uint32_t* inverse = Inverses(tables);
  const std::uint32_t* limit = Limits(tables);
  const CandidateTag d;
  const std::size_t lanes = hn::Lanes(d);
  const auto n0 = hn::LoadU(d, candidates);
  const auto n1 = hn::LoadU(d, candidates + lanes);
  const auto n2 = hn::LoadU(d, candidates + 2 * lanes);
  const auto n3 = hn::LoadU(d, candidates + 3 * lanes);
  for (std::uint64_t round = 0; round < rounds; ++round) {
    auto p0 = hn::FirstN(d, lanes);
    auto p1 = p0;
    auto p2 = p0;
    auto p3 = p0;
    KeepNotDividedFour(d, inverse, limit, kKernelPrimes, n0, n1, n2, n3, p0, p1, p2, p3);
    *undivided +=
        hn::CountTrue(d, p0) + hn::CountTrue(d, p1) + hn::CountTrue(d, p2) + hn::CountTrue(d, p3);
  }
  return rounds * kKernelPrimes * 4 * lanes;
}

}  // namespace HWY_NAMESPACE
}  // namespace zorvane
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
#include "search/compiled_targets.h"

namespace zorvane {

namespace {

using KernelFunction = std::uint64_t (*)(const std::uint32_t* candidates, std::uint64_t rounds,
                                         std::uint64_t* undivided);

// The kernel compiled for `target`, by the same list the search engine is dispatched from.
KernelFunction KernelFor(std::int64_t target) {
  struct CompiledKernel {
    std::int64_t id;
    KernelFunction rounds;
  };
#define ZORVANE_KERNEL_ENTRY(bit, space) {bit, &space::KernelRounds},
  static constexpr CompiledKernel kKernels[] = {
      ZORVANE_FOR_EACH_COMPILED_TARGET(ZORVANE_KERNEL_ENTRY)};
#undef ZORVANE_KERNEL_ENTRY
  for (const CompiledKernel& kernel : kKernels) {
    if (kernel.id == target) return kernel.rounds;
  }
  return nullptr;
}

// Primes above the kernel's, as the search meets them near the end of the table: no test
// divides, as for most of the search's tests.
std::array<std::uint32_t, 64> KernelCandidates() {
  std::array<std::uint32_t, 64> candidates{};
  std::uint32_t number = 179'000'001;
  for (std::uint32_t& candidate : candidates) {
    for (;; number += 2) {
      bool prime = true;
      for (std::uint32_t p = 3; p * p <= number && prime; p += 2) prime = number % p != 0;
      if (prime) break;
    }
    candidate = number;
    number += 2;
  }
  return candidates;
}

}  // namespace

double DivisibilityTestsPerSecond(std::int64_t target) {
  const KernelFunction kernel = KernelFor(target);
  if (kernel == nullptr) return 0.0;
  // Many short runs: on a shared machine the best of them is the one least disturbed.
  constexpr int kRuns = 25;
  constexpr std::uint64_t kRounds = 5'000;
  const std::array<std::uint32_t, 64> candidates = KernelCandidates();
  std::uint64_t undivided = 0;
  std::uint64_t allTests = 0;
  double best = 0.0;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t tests = kernel(candidates.data(), kRounds, &undivided);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    best = std::max(best, static_cast<double>(tests) / seconds);
    allTests += tests;
  }
  // The candidates are primes: a lane that some kernel prime divided means a broken kernel.
  return undivided * kKernelPrimes == allTests ? best : 0.0;
}

std::uint64_t DivisibilityTestsNeeded(const std::int32_t* table, std::int32_t count,
                                      std::int32_t above) {
  std::int32_t skipped = 0;  // the stored primes up to `above`
  while (skipped < count && table[skipped + 1] <= above) ++skipped;
  std::uint64_t tests = 0;
  std::int32_t reach = 1;  // the first stored prime whose square exceeds the current one
  for (std::int32_t slot = 1; slot <= count; ++slot) {
    const std::int64_t prime = table[slot];
    while (std::int64_t{table[reach]} * table[reach] <= prime) ++reach;
    if (reach > skipped) tests += static_cast<std::uint64_t>(reach - skipped);
  }
  return tests;
}

}  // namespace zorvane
#endif  // HWY_ONCE
