// Benchmark: writes the report for a full table of 10,000,000 primes and compares the time
// with a plain copy of a file of the same size in the same folder, median of five rounds.
// Prints key=value lines.
//   usage: report_bench [folder]   (default: a fresh folder under the current one)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_platform.h"
#include "report/report_file.h"
#include "search/search_state.h"
#include "tests/odd_prime_sieve.h"

namespace {

using zorvane::SearchState;

// The 10,000,001st prime: the table holds the primes after 2 up to this one.
constexpr std::int64_t kLargestPrime = 179'424'691;
constexpr std::size_t kCopyBufferBytes = std::size_t{1} << 20;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Fills the table as a full search would, from a sieve: far quicker than the search itself.
void FillWithOddPrimes(SearchState& state) {
  const std::vector<std::int32_t> primes = zorvane::testing::SievedOddPrimes(kLargestPrime + 1);
  const std::int32_t count = std::min(static_cast<std::int32_t>(primes.size()), state.Capacity());
  std::copy_n(primes.begin(), count, state.PrimeTable.Data() + 1);
  state.PrimeCount = count;
  state.Candidate = state.PrimeTable[count];
}

// A plain copy in big unbuffered blocks: one system write per block, as the report makes.
bool CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::FILE* in = std::fopen(from.string().c_str(), "rb");
  std::FILE* out = std::fopen(to.string().c_str(), "wb");
  const auto buffer = std::make_unique<char[]>(kCopyBufferBytes);
  bool ok = in != nullptr && out != nullptr;
  if (ok) {
    std::setvbuf(in, nullptr, _IONBF, 0);
    std::setvbuf(out, nullptr, _IONBF, 0);
  }
  for (std::size_t got = 1; ok && got > 0;) {
    got = std::fread(buffer.get(), 1, kCopyBufferBytes, in);
    ok = std::ferror(in) == 0 && std::fwrite(buffer.get(), 1, got, out) == got;
  }
  ok = (in == nullptr || std::fclose(in) == 0) && ok;
  ok = (out == nullptr || std::fclose(out) == 0) && ok;
  return ok;
}

std::filesystem::path BenchFolder(int argc, char** argv) {
  if (argc > 1) {
    return argv[1];
  }
  const std::filesystem::path folder =
      std::filesystem::absolute("zorvane-report-bench-" + std::to_string(std::random_device()()));
  std::error_code error;
  if (!std::filesystem::create_directory(folder, error)) {
    std::fprintf(stderr, "Could not create %s\n", folder.string().c_str());
    std::exit(1);
  }
  return folder;
}

// Counts the progress calls, so the bench can check that every percentage was reported.
class CountingProgress final : public zorvane::ProgressSink {
 public:
  explicit CountingProgress(int& calls) : calls_(calls) {}
  void Progress(std::int16_t /*Percent*/) override { ++calls_; }

 private:
  int& calls_;
};

struct Round {
  double reportSeconds = 0.0;
  double copySeconds = 0.0;
};

// One report and one copy of it, each started with no dirty pages pending, so neither pays
// for the other's writeback. Exits on failure.
Round RunRound(SearchState& state, const std::filesystem::path& folder, int& progressCalls) {
  const std::filesystem::path report = folder / zorvane::kReportFileName;
  const std::filesystem::path copy = folder / "copy-of-report.txt";
  Round round;
  state.ProgressStep = 1;
  zorvane::bench::FlushWrittenFiles();
  auto start = std::chrono::steady_clock::now();
  CountingProgress progress(progressCalls);
  const zorvane::Outcome result = zorvane::WriteReport(state, progress, folder);
  round.reportSeconds = SecondsSince(start);
  if (!result.Ok) {
    std::fprintf(stderr, "%s\n", result.Error.c_str());
    std::exit(1);
  }
  zorvane::bench::FlushWrittenFiles();
  start = std::chrono::steady_clock::now();
  bool copied = CopyFile(report, copy);
  round.copySeconds = SecondsSince(start);
  copied = copied && std::filesystem::file_size(copy) == std::filesystem::file_size(report);
  std::filesystem::remove(copy);
  if (!copied) {
    std::fprintf(stderr, "Could not copy %s\n", report.string().c_str());
    std::exit(1);
  }
  return round;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // Single writes of this size vary several-fold on a shared virtual machine (page allocation,
  // other jobs), so the figures compared are the medians of several rounds.
  constexpr int kRounds = 5;
  const std::filesystem::path folder = BenchFolder(argc, argv);
  auto state = std::make_unique<SearchState>();
  const auto start = std::chrono::steady_clock::now();
  FillWithOddPrimes(*state);
  std::printf("primes=%d\nlargest_prime=%d\nfill_seconds=%.3f\n", state->PrimeCount,
              state->PrimeTable[state->PrimeCount], SecondsSince(start));
  state->ElapsedSeconds = 3723.456789;
  state->StartTimeOfDay.tm_hour = 9;
  state->StopTimeOfDay = "10:02:03";
  zorvane::bench::ResetPeakResident();
  std::printf("peak_rss_kib_before_report=%ld\n", zorvane::bench::PeakResidentKiB());

  std::vector<double> reportTimes;
  std::vector<double> copyTimes;
  for (int k = 1; k <= kRounds; ++k) {
    int progressCalls = 0;
    const Round round = RunRound(*state, folder, progressCalls);
    std::printf("round%d_report_seconds=%.3f\nround%d_copy_seconds=%.3f\nprogress_calls=%d\n", k,
                round.reportSeconds, k, round.copySeconds, progressCalls);
    reportTimes.push_back(round.reportSeconds);
    copyTimes.push_back(round.copySeconds);
  }
  const std::filesystem::path report = folder / zorvane::kReportFileName;
  std::printf("report_bytes=%ju\npeak_rss_kib_after_report=%ld\n",
              static_cast<std::uintmax_t>(std::filesystem::file_size(report)),
              zorvane::bench::PeakResidentKiB());
  std::filesystem::remove(report);
  if (argc <= 1) {
    std::filesystem::remove(folder);
  }
  const double reportSeconds = Median(reportTimes);
  const double copySeconds = Median(copyTimes);
  std::printf("best_report_seconds=%.3f\nbest_copy_seconds=%.3f\n",
              *std::min_element(reportTimes.begin(), reportTimes.end()),
              *std::min_element(copyTimes.begin(), copyTimes.end()));
  std::printf("report_seconds=%.3f\ncopy_seconds=%.3f\nreport_vs_copy=%.2f\n", reportSeconds,
              copySeconds, reportSeconds / copySeconds);
  return 0;
}
