// What the report benchmark asks of the system: flushing written data and peak memory.
#pragma once

namespace zorvane::bench {

// Starts a timing with no dirty pages pending, where the system offers that.
void FlushWrittenFiles();

// Peak resident memory in KiB since the last ResetPeakResident; -1 when the system cannot tell.
long PeakResidentKiB();

// Lets the next peak show what follows alone, where the system can forget the old peak.
void ResetPeakResident();

}  // namespace zorvane::bench
