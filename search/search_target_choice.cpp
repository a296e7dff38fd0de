// What each target needs of the CPU, as Highway compiles it, and the choice made from that.
#include "search/search_target_choice.h"

#include <algorithm>
#include <optional>

#include "hwy/detect_targets.h"

namespace zorvane {
namespace {

// Each target's needs include those of the targets below it. The wide targets also need the
// system to save their registers, or a task switch would corrupt them.
constexpr CpuFeatures kSsse3Needs{cpu::kSsse3, 0};
constexpr CpuFeatures kSse4Needs{
    kSsse3Needs.instructionSets | cpu::kSse41 | cpu::kSse42 | cpu::kPclmul | cpu::kAes, 0};
constexpr CpuFeatures kAvx2Needs{kSse4Needs.instructionSets | cpu::kAvx | cpu::kAvx2 | cpu::kBmi |
                                     cpu::kBmi2 | cpu::kFma | cpu::kF16c,
                                 cpu::kYmmSaved};
constexpr CpuFeatures kAvx3Needs{
    kAvx2Needs.instructionSets | cpu::kAvx512F | cpu::kAvx512Vl | cpu::kAvx512Dq | cpu::kAvx512Bw,
    cpu::kZmmSaved};

std::optional<CpuFeatures> Needs(std::int64_t id) {
  switch (id) {
    case HWY_AVX3:
      return kAvx3Needs;
    case HWY_AVX2:
      return kAvx2Needs;
    case HWY_SSE4:
      return kSse4Needs;
    case HWY_SSSE3:
      return kSsse3Needs;
#ifdef HWY_SSE2
    case HWY_SSE2:  // every x86-64 CPU has it
#endif
    case HWY_EMU128:
    case HWY_SCALAR:
      return CpuFeatures{};
    default:
      return std::nullopt;
  }
}

}  // namespace

bool CpuRunsSearchTarget(const CpuFeatures& cpu, std::int64_t id) {
  const std::optional<CpuFeatures> needs = Needs(id);
  return needs.has_value() &&
         (cpu.instructionSets & needs->instructionSets) == needs->instructionSets &&
         (cpu.savedRegisters & needs->savedRegisters) == needs->savedRegisters;
}

const SearchTarget* BestSearchTarget(std::span<const SearchTarget> compiled,
                                     const CpuFeatures& cpu) {
  const auto best = std::find_if(compiled.begin(), compiled.end(), [&](const SearchTarget& target) {
    return CpuRunsSearchTarget(cpu, target.id);
  });
  return best == compiled.end() ? nullptr : &*best;
}

}  // namespace zorvane
