// Writes Primes.txt: the opening lines, then the numbered list with progress milestones.
#include "report/report_file.h"

#include "report/decimal_text.h"
#include "report/progress_rule.h"
#include "report/report_text.h"
#include "report/staged_file.h"

namespace zorvane {

WriteResult WriteReport(SearchState& state, const ProgressObserver& observer,
                        const std::filesystem::path& folder) {
  return WriteReport(state, observer, folder, LocaleDecimalSeparator());
}

WriteResult WriteReport(SearchState& state, const ProgressObserver& observer,
                        const std::filesystem::path& folder, std::string_view decimalSeparator) {
  StagedFile file(folder / kReportFileName);
  if (file.Failed()) {
    return file.Commit();
  }
  file.Append(ReportOpening(state, decimalSeparator));
  const std::int32_t count = state.PrimeCount;
  ProgressRule progress(count, state.ProgressStep);
  const std::int32_t* primes = state.PrimeTable.Data();
  for (std::int64_t i = 1; i <= count; ++i) {
    progress.BeforeLine(i, observer);
    file.Release(WriteListLine(file.Claim(kMaxListLineLength), i + 1, primes[i]));
  }
  return file.Commit();
}

}  // namespace zorvane
