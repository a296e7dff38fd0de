// Writes Primes.txt: the opening lines, then the numbered list with progress milestones.
#include "report/report_file.h"

#include <algorithm>
#include <string>

#include "report/buffered_file.h"
#include "report/decimal_separator.h"
#include "report/decimal_text.h"
#include "report/list_numbers.h"
#include "report/progress_rule.h"
#include "report/report_text.h"

namespace zorvane {

namespace {
constexpr std::int64_t kLinesPerClaim = 256;
}

Outcome WriteReport(SearchState& state, ProgressSink& progress,
                    const std::filesystem::path& folder) {
  return WriteReport(state, progress, folder, LocaleDecimalSeparator());
}

Outcome WriteReport(SearchState& state, ProgressSink& progress, const std::filesystem::path& folder,
                    std::string_view decimalSeparator) {
  BufferedFile file(folder / kReportFileName);
  const std::string opening = ReportOpening(state, decimalSeparator);
  file.Reserve(opening.size() + ReportListBytes(state));
  if (file.Failed()) {
    return file.Commit();
  }
  file.Append(opening);
  // 2 is never stored in the table; the list opens with it all the same.
  ListPosition position(1);
  PrimeText prime(2);
  file.Release(WriteListLine(file.Claim(kMaxListLineLength), position.Text(), prime.Text(),
                             kFirstEntryTail));
  const std::int32_t count = state.PrimeCount;
  ProgressRule rule(count, state.ProgressStep);
  const std::int32_t* primes = state.PrimeTable.Data();
  // One claim of buffer room serves a block of lines.
  for (std::int64_t i = 1; i <= count;) {
    const std::int64_t blockEnd = std::min<std::int64_t>(count, i + kLinesPerClaim - 1);
    char* out = file.Claim(kLinesPerClaim * kMaxListLineLength);
    for (; i <= blockEnd; ++i) {
      rule.BeforeLine(i, progress);
      position.Next();
      prime.Set(primes[i]);
      out = WriteListLine(out, position.Text(), prime.Text());
    }
    file.Release(out);
  }
  return file.Commit();
}

}  // namespace zorvane
