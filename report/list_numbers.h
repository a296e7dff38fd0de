// The numbers of the report's list as decimal digits in one 64-bit word, advanced in place from
// line to line: one digit per byte, so a sum carries from digit to digit with plain integer
// arithmetic, and the word turns into text with a byte swap.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace zorvane {

// The text words are stored as they stand in memory, first character in the lowest byte.
static_assert(std::endian::native == std::endian::little, "list text words assume little endian");

// A digit word holds the last eight decimal digits of a number (0 or more), the units in the
// lowest byte, each byte 0 to 9: the number modulo 10^8.
inline constexpr int kWordDigits = 8;
inline constexpr std::int64_t kWordModulus = 100'000'000;

constexpr std::uint64_t DigitWord(std::int64_t value) {
  std::uint64_t word = 0;
  for (int digit = 0; digit < kWordDigits; ++digit, value /= 10) {
    word |= static_cast<std::uint64_t>(value % 10) << (8 * digit);
  }
  return word;
}

// An addend for AddDigits: its digits with every byte raised by 0xF6, so that a byte whose sum
// reaches ten overflows into the next one, which is the decimal carry.
constexpr std::uint64_t BiasedAddend(std::int64_t value) {
  return DigitWord(value) + 0xF6F6'F6F6'F6F6'F6F6U;
}

// (digits + addend) modulo 10^8, the addend from BiasedAddend. A byte that carried holds its
// digit already; one that did not still holds digit + 0xF6, whose low four bits are digit + 6.
constexpr std::uint64_t AddDigits(std::uint64_t digits, std::uint64_t biasedAddend) {
  const std::uint64_t sum = digits + biasedAddend;
  const std::uint64_t uncarried = sum & 0x8080'8080'8080'8080U;
  return (sum & 0x0F0F'0F0F'0F0F'0F0FU) - ((uncarried >> 5) | (uncarried >> 6));
}

// The last `length` (1 to 8) digits as characters from the lowest byte up, the bytes after them
// zero. The shift pattern compiles to one byte swap.
constexpr std::uint64_t DigitText(std::uint64_t digits, int length) {
  std::uint64_t text = digits | 0x3030'3030'3030'3030U;
  text = ((text & 0x00FF'00FF'00FF'00FFU) << 8) | ((text >> 8) & 0x00FF'00FF'00FF'00FFU);
  text = ((text & 0x0000'FFFF'0000'FFFFU) << 16) | ((text >> 16) & 0x0000'FFFF'0000'FFFFU);
  text = (text << 32) | (text >> 32);
  return text >> (8 * (kWordDigits - length));
}

// Biased addends for every gap below kGapLimit. Gaps between primes below 2^31 stay under 300;
// a wider one is written afresh.
inline constexpr std::uint32_t kGapLimit = 512;

inline constexpr std::array<std::uint64_t, kGapLimit> kBiasedGaps = [] {
  std::array<std::uint64_t, kGapLimit> addends{};
  for (std::uint32_t gap = 0; gap < kGapLimit; ++gap) addends[gap] = BiasedAddend(gap);
  return addends;
}();

}  // namespace zorvane
