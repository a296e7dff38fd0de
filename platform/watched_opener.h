// Starts the desktop's opener on a file and learns, later, how it ended, without waiting for it
// and without tying it (or the editor it starts) to this program's life.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/outcome.h"

namespace zorvane {

struct StartedOpener {
  Outcome outcome;         // started, or why not
  int statusPipe = -1;     // readable once the opener has ended; hand it to OpenerEnding
  int keeperProcess = -1;  // the small process that waits for the opener on our behalf
};

// Runs `program file` (no shell, `program` looked up on PATH) in a session of its own, with
// `environment` ("NAME=value" each) as its whole environment, its output on the null device and
// its error text kept for the report.
StartedOpener StartWatchedOpener(const std::string& program, const std::string& file,
                                 const std::vector<std::string>& environment);

// Reads how the opener ended, once `statusPipe` is readable, and closes it. Empty when the
// opener succeeded; otherwise what it said, or its exit status.
std::string OpenerEnding(const StartedOpener& started, std::string_view program);

// Gives up watching: the opener and the editor run on regardless.
void StopWatching(const StartedOpener& started);

}  // namespace zorvane
