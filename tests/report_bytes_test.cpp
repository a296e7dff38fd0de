// Tests that the report's size, computed from the state alone, is the size of the real file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "report/report_file.h"
#include "report/report_text.h"
#include "tests/literal_search.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

struct SizeCase {
  std::int32_t primeCount;
  double elapsedSeconds;
  const char* separator;
};

class ReportBytesTest : public ::testing::TestWithParam<SizeCase> {};

// The counts cross the places where positions and primes gain a digit (9 to 10, 99 to 100...).
TEST_P(ReportBytesTest, MatchesTheWrittenFile) {
  const SizeCase& c = GetParam();
  SearchState state(c.primeCount + 2);
  const std::vector<std::int32_t> primes = testing::LiteralPrimes(c.primeCount);
  for (std::int32_t i = 1; i <= c.primeCount; ++i) state.PrimeTable[i] = primes[i - 1];
  state.PrimeCount = c.primeCount;
  state.ElapsedSeconds = c.elapsedSeconds;
  state.StartTimeOfDay.tm_hour = 9;
  state.StopTimeOfDay = "17:45:00";
  state.ProgressStep = 1;
  const fs::path folder = fs::path(::testing::TempDir()) /
                          ("bytes-" + std::to_string(c.primeCount) + "-" +
                           std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(folder);
  SilentProgress silent;

  const std::uint64_t expected = ReportBytes(state, c.separator);
  const Outcome result = WriteReport(state, silent, folder, c.separator);
  const std::uintmax_t actual = fs::file_size(folder / kReportFileName);
  fs::remove_all(folder);
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_EQ(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ReportBytesTest,
    ::testing::Values(SizeCase{0, 0.0, "."}, SizeCase{3, 45.5, ","}, SizeCase{8, 1.25, "."},
                      SizeCase{9, 1.25, "."}, SizeCase{24, 3.0, "."}, SizeCase{25, 3.0, "."},
                      SizeCase{98, 0.5, "."}, SizeCase{99, 0.5, "."}, SizeCase{1'229, 7.125, ","},
                      SizeCase{100'000, 12.0, "."}),
    [](const auto& info) { return "Count" + std::to_string(info.param.primeCount); });

}  // namespace
}  // namespace zorvane
