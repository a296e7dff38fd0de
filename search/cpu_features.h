// What the CPU offers the SIMD targets: its instruction sets and the vector registers the
// system saves on a task switch. Read once from the hardware; everything else is plain values.
#pragma once

#include <cstdint>

namespace zorvane {

// Instruction sets as cpuid reports them, one bit each.
namespace cpu {
inline constexpr std::uint32_t kSsse3 = 1U << 0;
inline constexpr std::uint32_t kSse41 = 1U << 1;
inline constexpr std::uint32_t kSse42 = 1U << 2;
inline constexpr std::uint32_t kPclmul = 1U << 3;
inline constexpr std::uint32_t kAes = 1U << 4;
inline constexpr std::uint32_t kAvx = 1U << 5;
inline constexpr std::uint32_t kAvx2 = 1U << 6;
inline constexpr std::uint32_t kBmi = 1U << 7;
inline constexpr std::uint32_t kBmi2 = 1U << 8;
inline constexpr std::uint32_t kFma = 1U << 9;
inline constexpr std::uint32_t kF16c = 1U << 10;
inline constexpr std::uint32_t kAvx512F = 1U << 11;
inline constexpr std::uint32_t kAvx512Vl = 1U << 12;
inline constexpr std::uint32_t kAvx512Dq = 1U << 13;
inline constexpr std::uint32_t kAvx512Bw = 1U << 14;
inline constexpr std::uint32_t kAvx512Vbmi = 1U << 15;

// Register state bits of XCR0: SSE and the upper halves of the ymm registers, then also the
// opmask and zmm state.
inline constexpr std::uint64_t kYmmSaved = 0x6;
inline constexpr std::uint64_t kZmmSaved = 0xE6;
}  // namespace cpu

struct CpuFeatures {
  std::uint32_t instructionSets = 0;  // cpu:: instruction-set bits
  std::uint64_t savedRegisters = 0;   // XCR0; 0 when the system says nothing (no OSXSAVE)
};

// This CPU's features as the hardware reports them; no features at all off x86.
CpuFeatures ReadCpuFeatures();

}  // namespace zorvane
