// Per-target code of the vectorised search; Highway compiles it once for every SIMD target.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "search/wheel_search.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep
// Must come after foreach_target.h, which includes this file once per target.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "hwy/highway.h"
#include "search/divisor_tables.h"
#include "search/search_state.h"
#include "search/wheel_search.h"

HWY_BEFORE_NAMESPACE();
namespace zorvane {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Marks in `prime` (all bits set) the block's numbers that no prime from 7 to 311 divides.
void SmallPrimeStage(std::uint32_t base, const DivisorTables& tables,
                     std::uint32_t* HWY_RESTRICT prime) {
  const hn::CappedTag<std::uint32_t, kBlockLanes> d;
  const std::size_t lanes = hn::Lanes(d);
  for (std::size_t offset = 0; offset < kBlockLanes; offset += lanes) {
    const auto numbers =
        hn::Add(hn::Set(d, base), hn::Load(d, tables.wheelOffsets.data() + offset));
    // A product above the limit means the prime does not divide the number.
    auto passed = hn::Set(d, ~std::uint32_t{0});
    for (std::size_t i = 0; i < kSmallPrimeCount; ++i) {
      const auto product = hn::Mul(numbers, hn::Load(d, tables.smallInverse[i].data() + offset));
      const auto limit = hn::Load(d, tables.smallLimit[i].data() + offset);
      passed = hn::And(passed, hn::VecFromMask(d, hn::Gt(product, limit)));
    }
    hn::Store(passed, d, prime + offset);
  }
}

// Whether one of the first `reach` large primes divides `number`, tried a chunk at a time.
bool LargePrimeStage(std::uint32_t number, std::size_t reach, const DivisorTables& tables) {
  const hn::CappedTag<std::uint32_t, kChunkPrimes> d;
  const std::size_t lanes = hn::Lanes(d);
  const auto numbers = hn::Set(d, number);
  const std::uint32_t* HWY_RESTRICT inverse = tables.largeInverse.get();
  const std::uint32_t* HWY_RESTRICT limit = tables.largeLimit.get();
  // A chunk may run past the square root: its primes stay far below `number`, so a hit there is
  // still a true factor, and the padding never divides.
  for (std::size_t start = 0; start < reach; start += kChunkPrimes) {
    auto passed =
        hn::Gt(hn::Mul(numbers, hn::Load(d, inverse + start)), hn::Load(d, limit + start));
    for (std::size_t i = start + lanes; i < start + kChunkPrimes; i += lanes) {
      passed = hn::And(passed,
                       hn::Gt(hn::Mul(numbers, hn::Load(d, inverse + i)), hn::Load(d, limit + i)));
    }
    if (!hn::AllTrue(d, passed)) return true;
  }
  return false;
}

// How many large primes have a square not above `number`.
std::size_t ReachFor(std::uint32_t number, const DivisorTables& tables) {
  const auto& primes = tables.largePrimes;
  return static_cast<std::size_t>(
      std::upper_bound(primes.begin(), primes.end(), number,
                       [](std::uint32_t n, std::uint32_t p) { return std::uint64_t{p} * p > n; }) -
      primes.begin());
}

std::int32_t WheelSearchOnTarget(SearchState& state, std::int32_t count) {
  const DivisorTables& tables = SharedDivisorTables();
  const auto last = static_cast<std::uint32_t>(state.Candidate);
  std::uint32_t base = last - last % 30;
  std::size_t reach = ReachFor(last, tables);
  std::int32_t found = 0;
  alignas(64) std::uint32_t prime[kBlockLanes];
  while (found < count && std::uint64_t{base} + kWheelSpan <= kLargestServedCandidate) {
    SmallPrimeStage(base, tables, prime);
    for (std::size_t lane = 0; lane < kBlockLanes && found < count; ++lane) {
      const std::uint32_t number = base + tables.wheelOffsets[lane];
      if (number <= last || prime[lane] == 0) continue;
      while (reach < tables.largePrimes.size() &&
             std::uint64_t{tables.largePrimes[reach]} * tables.largePrimes[reach] <= number) {
        ++reach;
      }
      if (reach != 0 && LargePrimeStage(number, reach, tables)) continue;
      ++found;
      state.PrimeTable[++state.PrimeCount] = static_cast<std::int32_t>(number);
      state.Candidate = number;
    }
    base += kWheelSpan;
  }
  state.IsComposite = false;
  return found;
}

}  // namespace HWY_NAMESPACE
}  // namespace zorvane
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace zorvane {

HWY_EXPORT(WheelSearchOnTarget);

std::int32_t WheelSearch(SearchState& state, std::int32_t count) {
  return HWY_DYNAMIC_DISPATCH(WheelSearchOnTarget)(state, count);
}

}  // namespace zorvane
#endif  // HWY_ONCE
