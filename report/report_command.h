// The Report button's sequence: ask, write Primes.txt with progress, offer to open it.
// Its edges (message boxes, the progress window, the editor) come in through small interfaces.
#pragma once

#include <filesystem>

#include "report/report_edges.h"
#include "search/search_state.h"

namespace zorvane {

// The folder the program was started in, where the report goes, as a bare file name would.
// Read once at start-up; should it be unreadable, "." lets the writer fail with a message.
std::filesystem::path WorkingFolder();

// The report written into `folder` (the current working directory in the program).
std::filesystem::path ReportPath(const std::filesystem::path& folder);

// The whole command. A failed write hides the progress window, shows the writer's message and
// skips the second question; the old report then stays as it was.
void Command2_Click(SearchState& state, ReportDialogs& dialogs, ProgressSink& progress,
                    EditorLauncher& editor, const std::filesystem::path& folder);

}  // namespace zorvane
