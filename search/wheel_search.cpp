// Per-target code of the vectorised search; Highway compiles it once for every SIMD target.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "search/wheel_search.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep
// Must come after foreach_target.h, which includes this file once per target.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "hwy/highway.h"
#include "search/divisibility-inl.h"
#include "search/divisor_tables.h"
#include "search/pre_sieve.h"
#include "search/search_state.h"
#include "search/wheel_search.h"

HWY_BEFORE_NAMESPACE();
namespace zorvane {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Room after a survivor list for a vector of padding or of a compressed store's spill.
constexpr std::size_t kListSlack = 16;

// Appends the numbers of `passed` at out, in lane order, and returns how many there were.
// Writes a whole vector from out.
template <class D, class V, class M>
HWY_INLINE std::size_t AppendPassed(D d, V numbers, M passed, std::uint32_t* out) {
#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX3
  // A compress instruction costs less than a mispredicted test for a full vector.
  hn::StoreU(hn::Compress(numbers, passed), d, out);
  return hn::CountTrue(d, passed);
#else
  const std::size_t lanes = hn::Lanes(d);
  // Most vectors lose no number at all.
  if (hn::AllTrue(d, passed)) {
    hn::StoreU(numbers, d, out);
    return lanes;
  }
  // Without a compress instruction the library builds a lookup table on every call; a short
  // scalar loop is cheaper.
  std::uint32_t all[16];
  std::uint8_t bits[8] = {};
  hn::StoreU(numbers, d, all);
  hn::StoreMaskBits(d, passed, bits);
  std::size_t count = 0;
  for (std::size_t lane = 0; lane < lanes; ++lane) {
    out[count] = all[lane];
    count += (bits[lane / 8] >> (lane % 8)) & 1U;
  }
  return count;
#endif
}

// Lists, ascending, the numbers low + 2i whose mark is set; needs kListSlack entries of room
// after the last one and marks readable up to a whole vector past `odds`.
std::size_t SurvivorsOf(const std::uint8_t* marks, std::size_t odds, std::uint32_t low,
                        std::uint32_t* HWY_RESTRICT list) {
  const CandidateTag d;
  const hn::Rebind<std::uint8_t, CandidateTag> d8;
  const std::size_t lanes = hn::Lanes(d);
  const auto steps = hn::Add(hn::Iota(d, 0), hn::Iota(d, 0));
  std::size_t count = 0;
  for (std::size_t i = 0; i < odds; i += lanes) {
    const auto numbers = hn::Add(hn::Set(d, low + 2 * static_cast<std::uint32_t>(i)), steps);
    const auto marked = hn::Ne(hn::PromoteTo(d, hn::LoadU(d8, marks + i)), hn::Zero(d));
    const std::size_t left = odds - i;
    count += AppendPassed(d, numbers, hn::And(marked, hn::FirstN(d, left)), list + count);
  }
  return count;
}

// Keeps, in order, the numbers of list[0, count) that none of the `primes` primes at `inverse`
// and `limit` divides, and returns how many; `primes` is a multiple of four. Four vectors share
// each broadcast prime; the last few vectors go one at a time, the very last padded. Reads and
// writes up to a vector past `count`.
std::size_t ChunkStage(std::uint32_t* HWY_RESTRICT list, std::size_t count,
                       const std::uint32_t* HWY_RESTRICT inverse,
                       const std::uint32_t* HWY_RESTRICT limit, std::size_t primes) {
  const CandidateTag d;
  const std::size_t lanes = hn::Lanes(d);
  // 1 is divided by no prime, so the padding passes harmlessly; it is never kept.
  std::fill(list + count, list + count + lanes, 1U);
  std::size_t read = 0;
  std::size_t kept = 0;
  // Compressed stores never pass the vectors already loaded, so the list shrinks in place.
  for (; read + 4 * lanes <= count; read += 4 * lanes) {
    const auto n0 = hn::LoadU(d, list + read);
    const auto n1 = hn::LoadU(d, list + read + lanes);
    const auto n2 = hn::LoadU(d, list + read + 2 * lanes);
    const auto n3 = hn::LoadU(d, list + read + 3 * lanes);
    auto p0 = hn::FirstN(d, lanes);
    auto p1 = p0;
    auto p2 = p0;
    auto p3 = p0;
    KeepNotDividedFour(d, inverse, limit, primes, n0, n1, n2, n3, p0, p1, p2, p3);
    kept += AppendPassed(d, n0, p0, list + kept);
    kept += AppendPassed(d, n1, p1, list + kept);
    kept += AppendPassed(d, n2, p2, list + kept);
    kept += AppendPassed(d, n3, p3, list + kept);
  }
  for (; read < count; read += lanes) {
    const auto numbers = hn::LoadU(d, list + read);
    const auto passed =
        KeepNotDividedOne(d, inverse, limit, primes, numbers, hn::FirstN(d, count - read));
    kept += AppendPassed(d, numbers, passed, list + kept);
  }
  return kept;
}

// Leaves in list[0, count) only the primes: each number is tried against the large primes a
// chunk at a time, up to the chunk that holds the first prime whose square exceeds it. The
// list is ascending, so the numbers that still need a chunk are always a tail of it. A stretch
// is short against its square roots, so the largest number's bound ends the last chunk for all
// of them. Primes tried past the square root are far below the numbers, so they never reject a
// prime.
std::size_t TrialStage(std::uint32_t* HWY_RESTRICT list, std::size_t count,
                       const DivisorTables& tables) {
  if (count == 0) return 0;
  const std::uint32_t* inverse = Inverses(tables);
  const std::uint32_t* limit = Limits(tables);
  const std::vector<std::uint32_t>& primes = tables.largePrimes;
  const std::uint32_t largest = list[count - 1];
  // The large primes whose squares do not exceed the largest number: all that any number needs.
  const auto needed = static_cast<std::size_t>(
      std::upper_bound(primes.begin(), primes.end(), largest,
                       [](std::uint32_t n, std::uint32_t p) { return n < std::uint64_t{p} * p; }) -
      primes.begin());
  std::size_t done = 0;
  for (std::size_t chunk = 0; chunk < needed; chunk += kChunkPrimes) {
    const std::uint64_t square = std::uint64_t{primes[chunk]} * primes[chunk];
    done = static_cast<std::size_t>(
        std::lower_bound(list + done, list + count, square,
                         [](std::uint32_t n, std::uint64_t s) { return n < s; }) -
        list);
    if (done == count) break;
    // Whole groups of four; the tables are padded to whole chunks with primes that never divide.
    const std::size_t tried = std::min(kChunkPrimes, (needed - chunk + 3) / 4 * 4);
    count = done + ChunkStage(list + done, count - done, inverse + chunk, limit + chunk, tried);
  }
  return count;
}

std::int32_t WheelSearchOnTarget(SearchState& state, std::int32_t count) {
  const DivisorTables& tables = SharedDivisorTables();
  std::uint8_t marks[kSegmentOdds + kListSlack];
  std::uint32_t list[kSegmentOdds + kListSlack];
  std::int32_t found = 0;
  while (found < count) {
    const auto low = static_cast<std::uint32_t>(state.Candidate + 2);
    const std::size_t odds = SegmentOdds(low, count - found);
    if (odds == 0) break;
    PreSieve(low, odds, tables, marks);
    std::fill(marks + odds, marks + odds + kListSlack, std::uint8_t{0});
    const std::size_t primes = TrialStage(list, SurvivorsOf(marks, odds, low, list), tables);
    // Primes past the batch's end are dropped; the next batch finds them again.
    const auto stored = static_cast<std::int32_t>(
        std::min<std::size_t>(primes, static_cast<std::size_t>(count - found)));
    for (std::int32_t k = 0; k < stored; ++k) {
      state.PrimeTable[++state.PrimeCount] = static_cast<std::int32_t>(list[k]);
    }
    found += stored;
    // Every number of the stretch was tested, unless the batch ended inside it.
    const std::uint32_t last =
        found == count ? list[stored - 1] : low + 2 * static_cast<std::uint32_t>(odds - 1);
    state.Candidate = last;
  }
  state.IsComposite = false;
  return found;
}

}  // namespace HWY_NAMESPACE
}  // namespace zorvane
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
#include "hwy/targets.h"
#include "search/compiled_targets.h"

namespace zorvane {

std::span<const SearchTarget> CompiledSearchTargets() {
#define ZORVANE_SEARCH_ENTRY(target, space) \
  {target, hwy::TargetName(target), &space::WheelSearchOnTarget},
  static const SearchTarget kTargets[] = {ZORVANE_FOR_EACH_COMPILED_TARGET(ZORVANE_SEARCH_ENTRY)};
#undef ZORVANE_SEARCH_ENTRY
  return kTargets;
}

}  // namespace zorvane
#endif  // HWY_ONCE
