// Tests that the report's size, computed from the state alone, is the size of the real file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "report/report_file.h"
#include "report/report_text.h"
#include "tests/report_file_fixture.h"

namespace zorvane {
namespace {

struct SizeCase {
  std::int32_t primeCount;
  double elapsedSeconds;
  const char* separator;
};

class ReportBytesTest : public testing::TempFolderTest,
                        public ::testing::WithParamInterface<SizeCase> {};

// The counts cross the places where positions and primes gain a digit (9 to 10, 99 to 100...).
TEST_P(ReportBytesTest, MatchesTheWrittenFile) {
  const SizeCase& c = GetParam();
  SearchState state(c.primeCount + 2);
  FillStopped(state, c.primeCount, c.elapsedSeconds);
  SilentProgress silent;

  const std::uint64_t expected = ReportBytes(state, c.separator);
  const Outcome result = WriteReport(state, silent, folder, c.separator);
  const std::uintmax_t actual = fs::file_size(folder / kReportFileName);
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
