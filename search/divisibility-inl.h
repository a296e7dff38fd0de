// Per-target divisibility tests by multiplication with a prime's inverse, shared by the search
// and its benchmark; included once per SIMD target after foreach_target.h.
#if defined(ZORVANE_SEARCH_DIVISIBILITY_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef ZORVANE_SEARCH_DIVISIBILITY_INL_H_
#undef ZORVANE_SEARCH_DIVISIBILITY_INL_H_
#else
#define ZORVANE_SEARCH_DIVISIBILITY_INL_H_
#endif

#include <cstddef>
#include <cstdint>

#include "hwy/highway.h"
#include "search/divisor_tables.h"

HWY_BEFORE_NAMESPACE();
namespace zorvane {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Candidates sit in the lanes; each prime is broadcast to them.
using CandidateTag = hn::CappedTag<std::uint32_t, 16>;

// x86 before AVX-512 compares only signed lanes, so an unsigned comparison flips the top bit of
// both operands. The limits are stored flipped, and so are the inverses: for an odd number n,
// n * (inverse ^ 2^31) = n * inverse + n * 2^31 = n * inverse + 2^31 (mod 2^32), the product
// with its top bit flipped. Every number tested is odd.
#if HWY_TARGET == HWY_AVX2 || HWY_TARGET == HWY_SSE4 || HWY_TARGET == HWY_SSSE3
constexpr bool kFlipSigns = true;
#else
constexpr bool kFlipSigns = false;
#endif

inline const std::uint32_t* Inverses(const DivisorTables& tables) {
  return kFlipSigns ? tables.largeBiasedInverse.get() : tables.largeInverse.get();
}

inline const std::uint32_t* Limits(const DivisorTables& tables) {
  return kFlipSigns ? tables.largeBiasedLimit.get() : tables.largeLimit.get();
}

// Lanes whose prime does not divide the odd number: the product is above the limit, with the
// inverse and limit in the forms Inverses and Limits pick.
template <class D, class V>
HWY_INLINE auto NotDivided(D d, V numbers, V inverse, V limit) {
  if constexpr (kFlipSigns) {
    const hn::RebindToSigned<D> di;
    const auto flipped = hn::Mul(numbers, inverse);
    return hn::RebindMask(d, hn::Gt(hn::BitCast(di, flipped), hn::BitCast(di, limit)));
  } else {
    return hn::Gt(hn::Mul(numbers, inverse), limit);
  }
}

// `passed` narrowed to the lanes whose prime does not divide the number. AVX-512 does it in one
// masked comparison; as two steps the compiler ran out of mask registers and shuttled the
// masks through general registers.
template <class D, class V, class M>
HWY_INLINE M KeepNotDivided(D d, M passed, V numbers, V inverse, V limit) {
#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX3
  if constexpr (sizeof(V) == 64) {
    return M{_mm512_mask_cmpgt_epu32_mask(passed.raw, _mm512_mullo_epi32(numbers.raw, inverse.raw),
                                          limit.raw)};
  }
#endif
  return hn::And(passed, NotDivided(d, numbers, inverse, limit));
}

// Narrows four masks at once over `primes` primes, each broadcast once for all four vectors of
// numbers; the four independent chains keep the multiplier busy.
template <class D, class V, class M>
HWY_INLINE void KeepNotDividedFour(D d, const std::uint32_t* HWY_RESTRICT inverse,
                                   const std::uint32_t* HWY_RESTRICT limit, std::size_t primes,
                                   V n0, V n1, V n2, V n3, M& p0, M& p1, M& p2, M& p3) {
  for (std::size_t j = 0; j < primes; ++j) {
    const auto primeInverse = hn::Set(d, inverse[j]);
    const auto primeLimit = hn::Set(d, limit[j]);
    p0 = KeepNotDivided(d, p0, n0, primeInverse, primeLimit);
    p1 = KeepNotDivided(d, p1, n1, primeInverse, primeLimit);
    p2 = KeepNotDivided(d, p2, n2, primeInverse, primeLimit);
    p3 = KeepNotDivided(d, p3, n3, primeInverse, primeLimit);
  }
}

// Narrows one mask over `primes` primes, a multiple of four. Four chains over alternate primes,
// joined at the end, keep a lone vector from waiting on each comparison in turn.
template <class D, class V, class M>
HWY_INLINE M KeepNotDividedOne(D d, const std::uint32_t* HWY_RESTRICT inverse,
                               const std::uint32_t* HWY_RESTRICT limit, std::size_t primes,
                               V numbers, M passed) {
  M p1 = hn::FirstN(d, hn::Lanes(d));
  M p2 = p1;
  M p3 = p1;
  for (std::size_t j = 0; j < primes; j += 4) {
    passed = KeepNotDivided(d, passed, numbers, hn::Set(d, inverse[j]), hn::Set(d, limit[j]));
    p1 = KeepNotDivided(d, p1, numbers, hn::Set(d, inverse[j + 1]), hn::Set(d, limit[j + 1]));
    p2 = KeepNotDivided(d, p2, numbers, hn::Set(d, inverse[j + 2]), hn::Set(d, limit[j + 2]));
    p3 = KeepNotDivided(d, p3, numbers, hn::Set(d, inverse[j + 3]), hn::Set(d, limit[j + 3]));
  }
  return hn::And(hn::And(passed, p1), hn::And(p2, p3));
}

}  // namespace HWY_NAMESPACE
}  // namespace zorvane
HWY_AFTER_NAMESPACE();

#endif  // ZORVANE_SEARCH_DIVISIBILITY_INL_H_
