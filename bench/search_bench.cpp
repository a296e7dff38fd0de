// Times filling the prime table with the literal loop and with the engine on each SIMD target.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_platform.h"
#include "bench/bound_kernel.h"
#include "search/divisor_tables.h"
#include "search/fast_search.h"
#include "search/search_batch.h"
#include "tests/literal_search.h"

namespace zorvane {
namespace {

constexpr std::int32_t kBatch = 1000;  // the window's default batch
constexpr std::int32_t kFirstMillion = 1'000'000;
constexpr std::int32_t kEndBatches = 100;  // "near the end": the last 100,000 primes
constexpr int kRounds = 3;                 // whole-table fills of each target

using Clock = std::chrono::steady_clock;
using BatchFunction = std::function<void(SearchState&)>;

struct FillResult {
  double firstMillionSeconds = 0.0;
  double wholeSeconds = 0.0;
  double wholeCpuSeconds = 0.0;  // less swayed than wall time when others share the cores
  double longestEndBatchMs = 0.0;
  double medianEndBatchMs = 0.0;  // the longest one also catches the scheduler's pauses
  std::uint64_t checksum = 0;
  std::uint64_t testsNeeded = 0;       // by the primes stored, at the least, when counted
  std::uint64_t trialTestsNeeded = 0;  // of those, the ones by primes the pre-sieve leaves
};

// The literal loop, a batch at a time, on the state's own table.
void LiteralBatch(SearchState& state) {
  const std::int32_t count = std::min(kBatch, state.Capacity() - state.PrimeCount);
  auto candidate = static_cast<std::int32_t>(state.Candidate);
  testing::LiteralBatch(state.PrimeTable.Data(), state.PrimeCount, candidate, count);
  state.Candidate = candidate;
}

std::uint64_t Checksum(const PrimeTable& table) {
  std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a over every slot
  for (std::int32_t slot = 0; slot < table.Slots(); ++slot) {
    hash = (hash ^ static_cast<std::uint32_t>(table[slot])) * 1099511628211ULL;
  }
  return hash;
}

// Every fill's table must equal the literal loop's, so the tests its primes need are counted
// once, on that one (`countTests`).
FillResult Fill(const BatchFunction& batch, bool countTests = false) {
  SearchState state;
  ResetSearch(state);
  const std::int32_t endBatchesFrom = state.Capacity() - kEndBatches * kBatch;
  FillResult result;
  std::vector<double> endBatchMs;
  const double cpuStart = bench::ProcessCpuSeconds();
  const Clock::time_point start = Clock::now();
  // The clock is read only where a figure needs it: under Wine each reading is a call into the
  // system, and reading it around all 10,000 batches added a tenth of a second.
  while (!state.TableFull()) {
    if (state.PrimeCount >= endBatchesFrom) {
      const Clock::time_point before = Clock::now();
      batch(state);
      endBatchMs.push_back(
          std::chrono::duration<double, std::milli>(Clock::now() - before).count());
    } else {
      batch(state);
    }
    if (state.PrimeCount == kFirstMillion) {
      result.firstMillionSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
  }
  result.wholeSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  result.wholeCpuSeconds = bench::ProcessCpuSeconds() - cpuStart;
  result.checksum = Checksum(state.PrimeTable);
  if (countTests) {
    result.testsNeeded = DivisibilityTestsNeeded(state.PrimeTable.Data(), state.PrimeCount);
    result.trialTestsNeeded = DivisibilityTestsNeeded(
        state.PrimeTable.Data(), state.PrimeCount, static_cast<std::int32_t>(kLargestSmallPrime));
  }
  std::sort(endBatchMs.begin(), endBatchMs.end());
  result.longestEndBatchMs = endBatchMs.back();
  result.medianEndBatchMs = endBatchMs[endBatchMs.size() / 2];
  return result;
}

void Print(const std::string& name, const FillResult& result) {
  std::cout << name << "_1M_seconds=" << result.firstMillionSeconds << '\n'
            << name << "_10M_seconds=" << result.wholeSeconds << '\n'
            << name << "_10M_cpu_seconds=" << result.wholeCpuSeconds << '\n'
            << name << "_end_batch_ms=" << result.longestEndBatchMs << '\n'
            << name << "_end_batch_median_ms=" << result.medianEndBatchMs << '\n'
            << name << "_checksum=" << std::hex << result.checksum << std::dec << '\n'
            << std::flush;
}

std::string LoadAverage() {
  std::ifstream loadavg("/proc/loadavg");
  std::string one, five, fifteen;
  loadavg >> one >> five >> fifteen;
  return loadavg ? one + " " + five + " " + fifteen : "unknown";
}

// The fastest of kRounds fills; each round's time is printed, and every round's table must match
// the literal loop's. The floor below is the best of many kernel runs, so the engine gets a few
// rounds too: the first fill of fresh memory here also waits for the host to back it.
FillResult FastestFill(const std::string& name, const BatchFunction& batch,
                       std::uint64_t expectedChecksum, bool& checksumsEqual) {
  FillResult fastest;
  for (int round = 1; round <= kRounds; ++round) {
    const FillResult fill = Fill(batch);
    std::cout << name << "_round" << round << "_10M_seconds=" << fill.wholeSeconds << '\n';
    checksumsEqual = checksumsEqual && fill.checksum == expectedChecksum;
    if (round == 1 || fill.wholeSeconds < fastest.wholeSeconds) fastest = fill;
  }
  Print(name, fastest);
  return fastest;
}

int Run() {
  std::cout << "load_average_start=" << LoadAverage() << '\n';
  const FillResult literal = Fill(LiteralBatch, /*countTests=*/true);
  Print("literal", literal);
  bool checksumsEqual = true;
  std::vector<std::pair<std::string, double>> targetSeconds;
  for (const SearchTarget& target : SupportedSearchTargets()) {
    const std::string name(target.name);
    const auto targetBatch = [&target](SearchState& state) { SearchBatch(state, kBatch, target); };
    const FillResult fill =
        FastestFill("target_" + name, targetBatch, literal.checksum, checksumsEqual);
    targetSeconds.emplace_back(name, fill.wholeSeconds);
  }
  std::cout << "engine_target=" << DefaultSearchTarget().name << '\n';
  const auto engineBatch = [](SearchState& state) { SearchBatch(state, kBatch); };
  const FillResult engine = FastestFill("engine", engineBatch, literal.checksum, checksumsEqual);
  // The floor: the tests the stored primes need, at the fastest rate this CPU makes them.
  const double testsPerSecond = DivisibilityTestsPerSecond(SupportedSearchTargets().front().id);
  const double boundSeconds = static_cast<double>(literal.testsNeeded) / testsPerSecond;
  // The engine crosses off the multiples of the small primes instead of testing them, so the
  // trial stage alone has a lower floor; the engine's distance to it is its overhead.
  const double trialBoundSeconds = static_cast<double>(literal.trialTestsNeeded) / testsPerSecond;
  std::cout << "checksums_equal=" << (checksumsEqual ? "yes" : "no") << '\n'
            << "load_average_end=" << LoadAverage() << '\n'
            << "literal_10M_seconds=" << literal.wholeSeconds << '\n'
            << "engine_10M_seconds=" << engine.wholeSeconds << '\n'
            << "speedup_10M=" << literal.wholeSeconds / engine.wholeSeconds << '\n'
            << "bound_tests=" << literal.testsNeeded << '\n'
            << "bound_tests_per_second=" << testsPerSecond << '\n'
            << "bound_10M_seconds=" << boundSeconds << '\n'
            << "engine_vs_bound=" << engine.wholeSeconds / boundSeconds << '\n'
            << "engine_cpu_vs_bound=" << engine.wholeCpuSeconds / boundSeconds << '\n'
            << "sieved_through=" << kLargestSmallPrime << '\n'
            << "trial_bound_tests=" << literal.trialTestsNeeded << '\n'
            << "trial_bound_10M_seconds=" << trialBoundSeconds << '\n'
            << "engine_vs_trial_bound=" << engine.wholeSeconds / trialBoundSeconds << '\n';
  for (const auto& [name, seconds] : targetSeconds) {
    std::cout << "target_" << name << "_vs_bound=" << seconds / boundSeconds << '\n'
              << "target_" << name << "_vs_best_target=" << seconds / targetSeconds.front().second
              << '\n';
  }
  return checksumsEqual ? 0 : 1;
}

}  // namespace
}  // namespace zorvane

int main() { return zorvane::Run(); }
