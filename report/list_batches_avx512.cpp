// AVX-512 list lines: eight positions and eight primes turn into eight digits each at once,
// and one byte permutation per 64 bytes of output places them between the fixed characters.

// GCC 12's AVX-512 headers start results from a self-initialised "undefined" vector, which
// -Wuninitialized and -Wmaybe-uninitialized take for a read once inlined; GCC 13 no longer warns.
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>

#include <cstdint>

#include "report/list_batches.h"

namespace zorvane {
namespace {

constexpr int kBatchLines = 8;
constexpr int kVectorBytes = 64;
constexpr int kMaxVectors = 4;  // eight lines of at most 27 characters

// Eight values below 10^8, one per 64-bit lane, as eight digit characters each, the first in
// the lane's lowest byte: split by 10^4, each half by 100, each pair by 10.
__m512i EightDigits(__m512i values) {
  // value / 10^4 = value * 0xD1B71759 >> 45 for every 32-bit value.
  const __m512i high =
      _mm512_srli_epi64(_mm512_mul_epu32(values, _mm512_set1_epi64(0xD1B71759)), 45);
  const __m512i low = _mm512_sub_epi64(values, _mm512_mul_epu32(high, _mm512_set1_epi64(10'000)));
  const __m512i fours = _mm512_or_si512(high, _mm512_slli_epi64(low, 32));
  // x / 100 = (x * 5243) >> 19 below 43,699; the empty upper 16 bits of each half stay zero.
  const __m512i hundreds = _mm512_srli_epi16(_mm512_mulhi_epu16(fours, _mm512_set1_epi16(5243)), 3);
  const __m512i belowHundred =
      _mm512_sub_epi16(fours, _mm512_mullo_epi16(hundreds, _mm512_set1_epi16(100)));
  const __m512i pairs = _mm512_or_si512(hundreds, _mm512_slli_epi32(belowHundred, 16));
  // y / 10 = (y * 6554) >> 16 below 100.
  const __m512i tens = _mm512_mulhi_epu16(pairs, _mm512_set1_epi16(6554));
  const __m512i units = _mm512_sub_epi16(pairs, _mm512_mullo_epi16(tens, _mm512_set1_epi16(10)));
  return _mm512_or_si512(_mm512_or_si512(tens, _mm512_slli_epi16(units, 8)), _mm512_set1_epi8('0'));
}

// Where each byte of a batch comes from: a digit of the position vector (indexes 0 to 63) or
// the prime vector (64 to 127), selected by `fromDigits`, or else a fixed character.
struct BatchPattern {
  std::uint8_t index[kMaxVectors][kVectorBytes] = {};
  std::uint8_t fixed[kMaxVectors][kVectorBytes] = {};
  __mmask64 fromDigits[kMaxVectors] = {};
  int vectors = 0;
};

// Where byte `offset` of a batch's line `line` comes from: the index of its digit, or 0xFF with
// `fixed` set to its character. A number of n low digits is the last n bytes of its lane, after
// the leading zeros.
std::uint8_t LineByte(const ListRun& run, int line, int offset, std::uint8_t& fixed) {
  const int positionAt = run.PositionAt();
  const int primeAt = run.PrimeAt();
  const std::uint64_t head = '#' | run.position.highText << 8;
  const std::uint64_t gap = 0x2020'2020U | run.prime.highText << 32;
  if (offset >= positionAt && offset < run.GapAt()) {
    return static_cast<std::uint8_t>(8 * line + 8 - run.position.lowDigits + offset - positionAt);
  }
  if (offset >= primeAt && offset < run.EndAt()) {
    return static_cast<std::uint8_t>(kVectorBytes + 8 * line + 8 - run.prime.lowDigits + offset -
                                     primeAt);
  }
  if (offset < positionAt) {
    fixed = static_cast<std::uint8_t>(head >> (8 * offset));
  } else if (offset < primeAt) {
    fixed = static_cast<std::uint8_t>(gap >> (8 * (offset - run.GapAt())));
  } else {
    fixed = offset == run.EndAt() ? '\r' : '\n';
  }
  return 0xFF;
}

BatchPattern PatternOf(const ListRun& run) {
  BatchPattern pattern;
  const int length = run.LineLength();
  pattern.vectors = (kBatchLines * length + kVectorBytes - 1) / kVectorBytes;
  for (int at = 0; at < kBatchLines * length; ++at) {
    const int vector = at / kVectorBytes;
    const int byte = at % kVectorBytes;
    std::uint8_t& fixed = pattern.fixed[vector][byte];
    const std::uint8_t index = LineByte(run, at / length, at % length, fixed);
    if (index != 0xFF) {
      pattern.index[vector][byte] = index;
      pattern.fromDigits[vector] |= __mmask64{1} << byte;
    }
  }
  return pattern;
}

}  // namespace

std::int64_t WriteListBatchesAvx512(char* out, const ListRun& run, std::int64_t firstPosition,
                                    const std::int32_t* primes, std::int64_t lines) {
  if (lines < kBatchLines) return 0;
  const BatchPattern pattern = PatternOf(run);
  __m512i index[kMaxVectors];
  __m512i fixed[kMaxVectors];
  for (int v = 0; v < kMaxVectors; ++v) {
    index[v] = _mm512_loadu_si512(pattern.index[v]);
    fixed[v] = _mm512_loadu_si512(pattern.fixed[v]);
  }
  const int batchBytes = kBatchLines * run.LineLength();
  // In range means begin <= prime < end, as one unsigned comparison of prime - begin.
  const __m256i primeBegin = _mm256_set1_epi32(static_cast<std::int32_t>(run.prime.begin));
  const __m512i primeSpan = _mm512_set1_epi64(run.prime.end - run.prime.begin);
  const __m512i primeLowOffset = _mm512_set1_epi64(run.prime.begin - run.prime.base);
  __m512i positions = _mm512_add_epi64(_mm512_set1_epi64(firstPosition - run.position.base),
                                       _mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0));
  std::int64_t done = 0;
  for (; done + kBatchLines <= lines; done += kBatchLines) {
    const __m256i loaded = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(primes + done));
    const __m512i fromBegin = _mm512_cvtepu32_epi64(_mm256_sub_epi32(loaded, primeBegin));
    if (_mm512_cmplt_epu64_mask(fromBegin, primeSpan) != 0xFF) break;
    const __m512i positionDigits = EightDigits(positions);
    const __m512i primeDigits = EightDigits(_mm512_add_epi64(fromBegin, primeLowOffset));
    char* vectorOut = out;
    for (int v = 0; v < pattern.vectors; ++v, vectorOut += kVectorBytes) {
      const __m512i placed = _mm512_permutex2var_epi8(positionDigits, index[v], primeDigits);
      _mm512_storeu_si512(vectorOut,
                          _mm512_mask_blend_epi8(pattern.fromDigits[v], fixed[v], placed));
    }
    out += batchBytes;
    positions = _mm512_add_epi64(positions, _mm512_set1_epi64(kBatchLines));
  }
  return done;
}

}  // namespace zorvane
