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

using ChunkTag = hn::CappedTag<std::uint32_t, kChunkPrimes>;

// x86 before AVX-512 compares only signed lanes, so an unsigned comparison flips the top bit of
// both operands each time; with the limits stored pre-flipped, only the product needs it.
#if HWY_TARGET == HWY_AVX2 || HWY_TARGET == HWY_SSE4 || HWY_TARGET == HWY_SSSE3
constexpr bool kFlipSigns = true;
#else
constexpr bool kFlipSigns = false;
#endif

const std::uint32_t* Limits(const DivisorTables& tables) {
  return kFlipSigns ? tables.largeBiasedLimit.get() : tables.largeLimit.get();
}

const std::uint32_t* SmallLimits(const DivisorTables& tables, std::size_t prime) {
  return kFlipSigns ? tables.smallBiasedLimit[prime].data() : tables.smallLimit[prime].data();
}

// Lanes whose prime does not divide the number: the product is above the limit, given in the
// form Limits picks.
template <class D, class V>
HWY_INLINE auto NotDivided(D d, V numbers, V inverse, V limit) {
  if constexpr (kFlipSigns) {
    const hn::RebindToSigned<D> di;
    const auto flipped = hn::Xor(hn::Mul(numbers, inverse), hn::Set(d, kSignBit));
    return hn::RebindMask(d, hn::Gt(hn::BitCast(di, flipped), hn::BitCast(di, limit)));
  } else {
    return hn::Gt(hn::Mul(numbers, inverse), limit);
  }
}

// Whether a large prime from index `from` (a chunk start) up to `reach` divides `number`, tried
// a chunk at a time. A chunk may run past the square root: its primes stay far below `number`,
// so a hit there is still a true factor, and the padding never divides.
bool LargePrimeStage(std::uint32_t number, std::size_t from, std::size_t reach,
                     const DivisorTables& tables) {
  const ChunkTag d;
  const std::size_t lanes = hn::Lanes(d);
  const auto numbers = hn::Set(d, number);
  const std::uint32_t* HWY_RESTRICT inverse = tables.largeInverse.get();
  const std::uint32_t* HWY_RESTRICT limit = Limits(tables);
  for (std::size_t start = from; start < reach; start += kChunkPrimes) {
    auto passed = NotDivided(d, numbers, hn::Load(d, inverse + start), hn::Load(d, limit + start));
    for (std::size_t i = start + lanes; i < start + kChunkPrimes; i += lanes) {
      passed =
          hn::And(passed, NotDivided(d, numbers, hn::Load(d, inverse + i), hn::Load(d, limit + i)));
    }
    if (!hn::AllTrue(d, passed)) return true;
  }
  return false;
}

struct PairVerdict {
  bool firstComposite = false;
  bool secondComposite = false;
};

// LargePrimeStage for two numbers at once: each loaded chunk serves both, halving the loads
// that bound this stage. Once either finds a divisor, each finishes on its own.
PairVerdict LargePrimeStagePair(std::uint32_t first, std::uint32_t second, std::size_t reach,
                                const DivisorTables& tables) {
  const ChunkTag d;
  const std::size_t lanes = hn::Lanes(d);
  const auto firsts = hn::Set(d, first);
  const auto seconds = hn::Set(d, second);
  const std::uint32_t* HWY_RESTRICT inverse = tables.largeInverse.get();
  const std::uint32_t* HWY_RESTRICT limit = Limits(tables);
  for (std::size_t start = 0; start < reach; start += kChunkPrimes) {
    auto firstPassed = hn::FirstN(d, lanes);
    auto secondPassed = firstPassed;
    for (std::size_t i = start; i < start + kChunkPrimes; i += lanes) {
      const auto chunkInverse = hn::Load(d, inverse + i);
      const auto chunkLimit = hn::Load(d, limit + i);
      firstPassed = hn::And(firstPassed, NotDivided(d, firsts, chunkInverse, chunkLimit));
      secondPassed = hn::And(secondPassed, NotDivided(d, seconds, chunkInverse, chunkLimit));
    }
    const bool firstHit = !hn::AllTrue(d, firstPassed);
    const bool secondHit = !hn::AllTrue(d, secondPassed);
    if (firstHit || secondHit) {
      const std::size_t next = start + kChunkPrimes;
      return {firstHit || LargePrimeStage(first, next, reach, tables),
              secondHit || LargePrimeStage(second, next, reach, tables)};
    }
  }
  return {};
}

// How many large primes have a square not above `number`, counting on from `reach`, which
// must not exceed that count; candidates only grow, so the count is kept from number to number.
std::size_t ReachFor(std::uint32_t number, std::size_t reach, const DivisorTables& tables) {
  const auto& primes = tables.largePrimes;
  while (reach < primes.size() && std::uint64_t{primes[reach]} * primes[reach] <= number) ++reach;
  return reach;
}

std::size_t StartingReach(std::uint32_t number, const DivisorTables& tables) {
  const auto& primes = tables.largePrimes;
  const auto above = std::upper_bound(primes.begin(), primes.end(), number,
                                      [](auto n, auto p) { return std::uint64_t{p} * p > n; });
  return static_cast<std::size_t>(above - primes.begin());
}

// Stores the block's numbers above `last` that no prime from 7 to 311 divides, ascending, and
// returns how many there are.
std::size_t BlockSurvivors(std::uint32_t base, std::uint32_t last, const DivisorTables& tables,
                           std::uint32_t* HWY_RESTRICT survivors) {
  const hn::CappedTag<std::uint32_t, kBlockLanes> d;
  const std::size_t lanes = hn::Lanes(d);
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < kBlockLanes; offset += lanes) {
    const auto numbers =
        hn::Add(hn::Set(d, base), hn::Load(d, tables.wheelOffsets.data() + offset));
    auto passed = hn::Gt(numbers, hn::Set(d, last));
    for (std::size_t i = 0; i < kSmallPrimeCount; ++i) {
      const auto inverse = hn::Load(d, tables.smallInverse[i].data() + offset);
      const auto limit = hn::Load(d, SmallLimits(tables, i) + offset);
      passed = hn::And(passed, NotDivided(d, numbers, inverse, limit));
    }
    // May write a whole vector from survivors + count, which never passes the block's end.
    count += hn::CompressStore(numbers, passed, d, survivors + count);
  }
  return count;
}

std::int32_t WheelSearchOnTarget(SearchState& state, std::int32_t count) {
  const DivisorTables& tables = SharedDivisorTables();
  const auto last = static_cast<std::uint32_t>(state.Candidate);
  std::uint32_t base = last - last % 30;
  std::size_t reach = StartingReach(last, tables);
  std::int32_t found = 0;
  std::uint32_t survivors[kBlockLanes];
  while (found < count && std::uint64_t{base} + kWheelSpan <= kLargestServedCandidate) {
    const std::size_t survivorCount = BlockSurvivors(base, last, tables, survivors);
    // Survivors go in ascending pairs; primes examined past the batch's end are dropped.
    for (std::size_t i = 0; i < survivorCount && found < count; i += 2) {
      const bool paired = i + 1 < survivorCount;
      reach = ReachFor(survivors[paired ? i + 1 : i], reach, tables);
      PairVerdict verdict;
      if (paired && reach != 0) {
        verdict = LargePrimeStagePair(survivors[i], survivors[i + 1], reach, tables);
      } else if (reach != 0) {
        verdict.firstComposite = LargePrimeStage(survivors[i], 0, reach, tables);
      }
      const bool composite[2] = {verdict.firstComposite, verdict.secondComposite};
      for (std::size_t k = 0; k < (paired ? 2U : 1U) && found < count; ++k) {
        if (composite[k]) continue;
        ++found;
        state.Candidate = survivors[i + k];
        state.PrimeTable[++state.PrimeCount] = static_cast<std::int32_t>(state.Candidate);
      }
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
#include "search/search_targets.h"

namespace zorvane {

std::span<const CompiledSearchTarget> CompiledSearchTargets() {
  static constexpr CompiledSearchTarget kTargets[] = {
#if HWY_TARGETS & HWY_AVX3
    {HWY_AVX3, &N_AVX3::WheelSearchOnTarget},
#endif
#if HWY_TARGETS & HWY_AVX2
    {HWY_AVX2, &N_AVX2::WheelSearchOnTarget},
#endif
#if HWY_TARGETS & HWY_SSE4
    {HWY_SSE4, &N_SSE4::WheelSearchOnTarget},
#endif
#if HWY_TARGETS & HWY_SSSE3
    {HWY_SSSE3, &N_SSSE3::WheelSearchOnTarget},
#endif
#if HWY_TARGETS & HWY_EMU128
    {HWY_EMU128, &N_EMU128::WheelSearchOnTarget},
#endif
#if HWY_TARGETS & HWY_SCALAR
    {HWY_SCALAR, &N_SCALAR::WheelSearchOnTarget},
#endif
  };
  return kTargets;
}

std::int32_t WheelSearch(SearchState& state, std::int32_t count) {
  return ChosenWheelSearch()(state, count);
}

}  // namespace zorvane
#endif  // HWY_ONCE
