// The report writer's test fixture: a fresh folder and a stopped state with primes in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_file.h"
#include "tests/literal_search.h"
#include "tests/temp_folder.h"

namespace zorvane {

namespace fs = std::filesystem;

using testing::ReadFile;

// Names in the folder other than the report itself, such as a temporary file left behind.
inline std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != kReportFileName) {
      names.push_back(entry.path().filename().string());
    }
  }
  return names;
}

// A state as the report command hands it over: `primeCount` primes found, stopped, ProgressStep
// at 1.
inline void FillStopped(SearchState& state, std::int32_t primeCount, double elapsedSeconds) {
  const std::vector<std::int32_t> primes = testing::LiteralPrimes(primeCount);
  for (std::int32_t i = 1; i <= primeCount; ++i) {
    state.PrimeTable[i] = primes[static_cast<std::size_t>(i - 1)];
  }
  state.PrimeCount = primeCount;
  state.ElapsedSeconds = elapsedSeconds;
  state.StartTimeOfDay.tm_hour = 9;
  state.StartTimeOfDay.tm_min = 5;
  state.StartTimeOfDay.tm_sec = 7;
  state.StopTimeOfDay = "17:45:00";
  state.RunState = RunState::Stopped;
  state.ProgressStep = 1;
}

// A fresh folder and a state to fill and write into it.
class ReportFileTest : public testing::TempFolderTest {
 protected:
  void Fill(std::int32_t primeCount, double elapsedSeconds) {
    FillStopped(state, primeCount, elapsedSeconds);
  }

  Outcome Write(std::string_view separator = ".") {
    return WriteReport(state, silent, folder, separator);
  }
  fs::path Report() const { return folder / kReportFileName; }
  std::string ReportText() const { return ReadFile(Report()); }
  std::string FirstLine() const {
    const std::string text = ReportText();
    return text.substr(0, text.find("\r\n"));
  }

  SearchState state{20'001};
  SilentProgress silent;
};

}  // namespace zorvane
