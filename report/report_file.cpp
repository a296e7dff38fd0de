// Writes Primes.txt: the opening lines, then the numbered list with progress milestones.
#include "report/report_file.h"

#include "report/decimal_separator.h"
#include "report/decimal_text.h"
#include "report/progress_rule.h"
#include "report/report_text.h"
#include "report/staged_file.h"

namespace zorvane {

Outcome WriteReport(SearchState& state, ProgressSink& progress,
                    const std::filesystem::path& folder) {
  return WriteReport(state, progress, folder, LocaleDecimalSeparator());
}

Outcome WriteReport(SearchState& state, ProgressSink& progress, const std::filesystem::path& folder,
                    std::string_view decimalSeparator) {
  StagedFile file(folder / kReportFileName);
  file.Reserve(ReportBytes(state, decimalSeparator));
  if (file.Failed()) {
    return file.Commit();
  }
  file.Append(ReportOpening(state, decimalSeparator));
  // 2 is never stored in the table; the list opens with it all the same.
  file.Release(WriteListLine(file.Claim(kMaxListLineLength), 1, 2, kFirstEntryTail));
  const std::int32_t count = state.PrimeCount;
  ProgressRule rule(count, state.ProgressStep);
  const std::int32_t* primes = state.PrimeTable.Data();
  for (std::int64_t i = 1; i <= count; ++i) {
    rule.BeforeLine(i, progress);
    file.Release(WriteListLine(file.Claim(kMaxListLineLength), i + 1, primes[i]));
  }
  return file.Commit();
}

}  // namespace zorvane
