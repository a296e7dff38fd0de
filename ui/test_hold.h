// The channel between a held program and its end-to-end test, one implementation per platform:
// a FIFO on POSIX systems, two named events on Windows (ui/hold_events_windows.h).
#pragma once

#include <memory>
#include <string>

#include "ui/held_progress.h"

namespace zorvane {

// The hold on `channel`: on POSIX systems the path of a FIFO the test made, through which the
// program writes "held" and then reads one line; on Windows the events' common name.
std::unique_ptr<Hold> OpenTestHold(const std::string& channel);

}  // namespace zorvane
