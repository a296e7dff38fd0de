// The one place that asks an x86 CPU what it has: cpuid, and xgetbv for the saved registers.
#include <cpuid.h>

#include <span>

#include "search/cpu_features.h"

namespace zorvane {
namespace {

struct CpuidBit {
  int index;  // in the register cpuid fills
  std::uint32_t feature;
};

// cpuid leaf 1, register ecx.
constexpr CpuidBit kLeaf1Ecx[] = {
    {9, cpu::kSsse3}, {19, cpu::kSse41}, {20, cpu::kSse42}, {1, cpu::kPclmul},
    {25, cpu::kAes},  {12, cpu::kFma},   {29, cpu::kF16c},  {28, cpu::kAvx},
};
// cpuid leaf 7, subleaf 0, register ebx.
constexpr CpuidBit kLeaf7Ebx[] = {
    {3, cpu::kBmi},       {8, cpu::kBmi2},      {5, cpu::kAvx2},      {16, cpu::kAvx512F},
    {17, cpu::kAvx512Dq}, {30, cpu::kAvx512Bw}, {31, cpu::kAvx512Vl},
};
// cpuid leaf 7, subleaf 0, register ecx.
constexpr CpuidBit kLeaf7Ecx[] = {{1, cpu::kAvx512Vbmi}};
constexpr int kOsxsaveBit = 27;  // leaf 1, ecx

bool Bit(unsigned reg, int index) { return ((reg >> index) & 1U) != 0; }

std::uint32_t FeaturesIn(unsigned reg, std::span<const CpuidBit> bits) {
  std::uint32_t features = 0;
  for (const CpuidBit& bit : bits) {
    if (Bit(reg, bit.index)) features |= bit.feature;
  }
  return features;
}

// XCR0. Only to be read when cpuid reports OSXSAVE: xgetbv faults otherwise.
std::uint64_t SavedRegisterState() {
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return (std::uint64_t{high} << 32) | low;
}

}  // namespace

CpuFeatures ReadCpuFeatures() {
  CpuFeatures features;
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return features;
  features.instructionSets = FeaturesIn(ecx, kLeaf1Ecx);
  if (Bit(ecx, kOsxsaveBit)) features.savedRegisters = SavedRegisterState();
  if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) != 0) {
    features.instructionSets |= FeaturesIn(ebx, kLeaf7Ebx) | FeaturesIn(ecx, kLeaf7Ecx);
  }
  return features;
}

}  // namespace zorvane
