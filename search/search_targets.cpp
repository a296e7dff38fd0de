// Reads the CPU's features once with cpuid (and xgetbv for the registers the system saves) and
// checks them against what Highway compiles each target with.
#include "search/search_targets.h"

#include "hwy/detect_targets.h"

#if HWY_ARCH_X86
#include <cpuid.h>
#endif

namespace zorvane {
namespace {

#if HWY_ARCH_X86
enum Feature : std::uint32_t {
  kSsse3 = 1U << 0,
  kSse41 = 1U << 1,
  kSse42 = 1U << 2,
  kPclmul = 1U << 3,
  kAes = 1U << 4,
  kAvx = 1U << 5,
  kAvx2 = 1U << 6,
  kBmi = 1U << 7,
  kBmi2 = 1U << 8,
  kFma = 1U << 9,
  kF16c = 1U << 10,
  kAvx512F = 1U << 11,
  kAvx512Vl = 1U << 12,
  kAvx512Dq = 1U << 13,
  kAvx512Bw = 1U << 14,
};

// Each target's needs include those of the targets below it.
constexpr std::uint32_t kSsse3Needs = kSsse3;
constexpr std::uint32_t kSse4Needs = kSsse3Needs | kSse41 | kSse42 | kPclmul | kAes;
constexpr std::uint32_t kAvx2Needs = kSse4Needs | kAvx | kAvx2 | kBmi | kBmi2 | kFma | kF16c;
constexpr std::uint32_t kAvx3Needs = kAvx2Needs | kAvx512F | kAvx512Vl | kAvx512Dq | kAvx512Bw;

// The register state the system saves on a task switch (XCR0).
std::uint64_t SavedRegisterState() {
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return (std::uint64_t{high} << 32) | low;
}

std::uint32_t ReadFeatures() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return 0;
  const auto bit = [](unsigned reg, int index) { return ((reg >> index) & 1U) != 0; };
  std::uint32_t features = 0;
  if (bit(ecx, 9)) features |= kSsse3;
  if (bit(ecx, 19)) features |= kSse41;
  if (bit(ecx, 20)) features |= kSse42;
  if (bit(ecx, 1)) features |= kPclmul;
  if (bit(ecx, 25)) features |= kAes;
  if (bit(ecx, 12)) features |= kFma;
  if (bit(ecx, 29)) features |= kF16c;
  // Wide registers are usable only when the system saves them (OSXSAVE, then XCR0).
  const std::uint64_t saved = bit(ecx, 27) ? SavedRegisterState() : 0;
  const bool ymmSaved = (saved & 0x6) == 0x6;
  const bool zmmSaved = (saved & 0xE6) == 0xE6;
  if (bit(ecx, 28) && ymmSaved) features |= kAvx;
  if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0) return features;
  if (bit(ebx, 3)) features |= kBmi;
  if (bit(ebx, 8)) features |= kBmi2;
  if (bit(ebx, 5) && ymmSaved) features |= kAvx2;
  if (zmmSaved) {
    if (bit(ebx, 16)) features |= kAvx512F;
    if (bit(ebx, 17)) features |= kAvx512Dq;
    if (bit(ebx, 30)) features |= kAvx512Bw;
    if (bit(ebx, 31)) features |= kAvx512Vl;
  }
  return features;
}

// What the target needs; targets this file does not know are never chosen.
bool NeedsKnown(std::int64_t id, std::uint32_t& needs) {
  switch (id) {
    case HWY_AVX3:
      needs = kAvx3Needs;
      return true;
    case HWY_AVX2:
      needs = kAvx2Needs;
      return true;
    case HWY_SSE4:
      needs = kSse4Needs;
      return true;
    case HWY_SSSE3:
      needs = kSsse3Needs;
      return true;
    case HWY_EMU128:
    case HWY_SCALAR:
      needs = 0;
      return true;
    default:
      return false;
  }
}
#endif

}  // namespace

bool CpuRunsSearchTarget(std::int64_t id) {
#if HWY_ARCH_X86
  static const std::uint32_t features = ReadFeatures();
  std::uint32_t needs = 0;
  return NeedsKnown(id, needs) && (features & needs) == needs;
#else
  return id == HWY_EMU128 || id == HWY_SCALAR;
#endif
}

}  // namespace zorvane
