// Tests of the rule that picks the best compiled SIMD target a CPU's features allow: a target
// picked without all it needs would crash on an illegal instruction.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search/cpu_features.h"
#include "search/search_target_choice.h"
#include "search/wheel_search.h"

namespace zorvane {
namespace {

// Each target's instruction sets, written out here rather than taken from the rule.
constexpr std::uint32_t kSsse3Sets = cpu::kSsse3;
constexpr std::uint32_t kSse4Sets =
    kSsse3Sets | cpu::kSse41 | cpu::kSse42 | cpu::kAes | cpu::kPclmul;
constexpr std::uint32_t kAvx2Sets =
    kSse4Sets | cpu::kAvx | cpu::kAvx2 | cpu::kBmi | cpu::kBmi2 | cpu::kFma | cpu::kF16c;
constexpr std::uint32_t kAvx3Sets =
    kAvx2Sets | cpu::kAvx512F | cpu::kAvx512Vl | cpu::kAvx512Dq | cpu::kAvx512Bw;

// What a usual AVX-512 system saves: x87, SSE, ymm, opmask, zmm and protection keys.
constexpr std::uint64_t kUsualAvx512State = 0x2E7;

// The picked target's name; "portable" for the last compiled one, which runs on any CPU: SSE2 or
// EMU128 on x86-64 depending on Highway's version (1.2 on Debian 13, 1.0 on Debian 12), or
// SCALAR.
std::string_view Picked(const CpuFeatures& cpu) {
  const std::span<const SearchTarget> compiled = CompiledSearchTargets();
  const SearchTarget* best = BestSearchTarget(compiled, cpu);
  if (best == nullptr) return "none";
  return best == &compiled.back() ? "portable" : best->name;
}

struct TargetCase {
  std::string_view target;
  CpuFeatures everything;  // all the target needs, and no more
};

// The targets that need a feature; the portable one, which needs none, has its own test.
const TargetCase kTargetCases[] = {
    {"AVX3", {kAvx3Sets, cpu::kZmmSaved}},
    {"AVX2", {kAvx2Sets, cpu::kYmmSaved}},
    {"SSE4", {kSse4Sets, 0}},
    {"SSSE3", {kSsse3Sets, 0}},
};

void PrintTo(const TargetCase& targetCase, std::ostream* out) { *out << targetCase.target; }

struct FeatureCase {
  std::string_view name;
  std::uint32_t bit;
  std::string_view bestWithout;  // the best target that does not need it
};

const FeatureCase kFeatureCases[] = {
    {"SSSE3", cpu::kSsse3, "portable"},   {"SSE4.1", cpu::kSse41, "SSSE3"},
    {"SSE4.2", cpu::kSse42, "SSSE3"},     {"AES", cpu::kAes, "SSSE3"},
    {"PCLMUL", cpu::kPclmul, "SSSE3"},    {"AVX", cpu::kAvx, "SSE4"},
    {"AVX2", cpu::kAvx2, "SSE4"},         {"BMI", cpu::kBmi, "SSE4"},
    {"BMI2", cpu::kBmi2, "SSE4"},         {"FMA", cpu::kFma, "SSE4"},
    {"F16C", cpu::kF16c, "SSE4"},         {"AVX512F", cpu::kAvx512F, "AVX2"},
    {"AVX512VL", cpu::kAvx512Vl, "AVX2"}, {"AVX512DQ", cpu::kAvx512Dq, "AVX2"},
    {"AVX512BW", cpu::kAvx512Bw, "AVX2"},
};

class TargetChoiceTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetChoiceTest, ExactlyWhatTheTargetNeedsPicksIt) {
  EXPECT_EQ(Picked(GetParam().everything), GetParam().target);
}

TEST_P(TargetChoiceTest, AnyOneNeededFeatureMissingPicksTheBestTargetWithoutIt) {
  const CpuFeatures everything = GetParam().everything;
  ASSERT_NE(everything.instructionSets, 0U) << "a target that needs nothing has nothing to miss";
  for (const FeatureCase& feature : kFeatureCases) {
    if ((everything.instructionSets & feature.bit) == 0) continue;
    const CpuFeatures lacking{everything.instructionSets & ~feature.bit, everything.savedRegisters};
    EXPECT_EQ(Picked(lacking), feature.bestWithout) << "without " << feature.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, TargetChoiceTest, ::testing::ValuesIn(kTargetCases),
                         [](const auto& info) { return std::string(info.param.target); });

TEST(PortableTargetTest, ACpuWithNoFeaturesPicksIt) {
  EXPECT_EQ(Picked(CpuFeatures{}), "portable");
}

struct RegisterCase {
  const char* name;
  CpuFeatures cpu;
  std::string_view expected;
};

// The instruction sets may all be there while the system does not save the wide registers a
// task switch would otherwise corrupt.
const RegisterCase kRegisterCases[] = {
    {"Avx3CpuOnASystemSavingNothing", {kAvx3Sets, 0}, "SSE4"},
    {"Avx3CpuOnASystemSavingOnlySse", {kAvx3Sets, 0x3}, "SSE4"},
    {"Avx3CpuWithYmmUpperHalvesButNoSse", {kAvx3Sets, 0x4}, "SSE4"},
    {"Avx3CpuOnASystemSavingYmmOnly", {kAvx3Sets, 0x7}, "AVX2"},
    {"Avx3CpuWithoutTheOpmaskState", {kAvx3Sets, kUsualAvx512State & ~0x20U}, "AVX2"},
    {"Avx3CpuWithoutTheUpperZmmHalves", {kAvx3Sets, kUsualAvx512State & ~0x40U}, "AVX2"},
    {"Avx3CpuWithoutTheUpperSixteenZmm", {kAvx3Sets, kUsualAvx512State & ~0x80U}, "AVX2"},
    {"Avx3CpuOnAUsualSystem", {kAvx3Sets, kUsualAvx512State}, "AVX3"},
    {"Avx2CpuOnASystemSavingNothing", {kAvx2Sets, 0}, "SSE4"},
    {"Avx2CpuOnASystemSavingZmmStateButNotYmm", {kAvx2Sets, 0xE0}, "SSE4"},
    {"Avx2CpuOnAUsualSystem", {kAvx2Sets, 0x7}, "AVX2"},
    {"SavedRegistersWithoutInstructionSets", {0, kUsualAvx512State}, "portable"},
};

void PrintTo(const RegisterCase& registerCase, std::ostream* out) { *out << registerCase.name; }

class SavedRegistersTest : public ::testing::TestWithParam<RegisterCase> {};

TEST_P(SavedRegistersTest, WideTargetsNeedTheSystemToSaveTheirRegisters) {
  EXPECT_EQ(Picked(GetParam().cpu), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(States, SavedRegistersTest, ::testing::ValuesIn(kRegisterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BestSearchTargetTest, SkipsATargetTheRuleDoesNotKnow) {
  constexpr CpuFeatures kEverything{~0U, ~std::uint64_t{0}};
  constexpr std::int64_t kUnknownTarget = std::int64_t{1} << 50;
  std::vector<SearchTarget> compiled = {{kUnknownTarget, "UNKNOWN", nullptr}};
  EXPECT_EQ(BestSearchTarget(compiled, kEverything), nullptr);
  compiled.push_back(CompiledSearchTargets().back());
  EXPECT_EQ(BestSearchTarget(compiled, kEverything)->name, CompiledSearchTargets().back().name);
}

}  // namespace
}  // namespace zorvane
