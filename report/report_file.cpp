// Writes Primes.txt: the opening lines, then the numbered list with progress milestones.
#include "report/report_file.h"

#include <algorithm>
#include <string>

#include "report/buffered_file.h"
#include "report/decimal_separator.h"
#include "report/list_lines.h"
#include "report/progress_rule.h"
#include "report/report_text.h"

namespace zorvane {

namespace {
// Lines per call of the list writer: enough that setting up its runs costs next to nothing.
constexpr std::int64_t kLinesPerClaim = 8192;
static_assert(ListLinesRoom(kLinesPerClaim) <= BufferedFile::kBufferBytes);
}  // namespace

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
  file.Release(WriteListLine(file.Claim(kMaxListLineLength), "1", "2", kFirstEntryTail));
  const std::int64_t count = state.PrimeCount;
  ProgressRule rule(state.PrimeCount, state.ProgressStep);
  const std::int32_t* primes = state.PrimeTable.Data();
  const ListBatchWriter batches = BestListBatchWriter(ReadCpuFeatures());
  // Each call writes the lines up to the next milestone, as many as one claim of room holds.
  for (std::int64_t i = 1; i <= count;) {
    rule.BeforeLine(i, progress);
    const std::int64_t last =
        std::min({count, i + kLinesPerClaim - 1, rule.NextMilestoneAfter(i) - 1});
    char* out = file.Claim(ListLinesRoom(kLinesPerClaim));
    file.Release(WriteListLines(out, i + 1, primes + i, last - i + 1, batches));
    i = last + 1;
  }
  return file.Commit();
}

}  // namespace zorvane
