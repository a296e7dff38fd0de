// What the benchmarks ask of the system: CPU time, flushing written data and peak memory.
#pragma once

namespace zorvane::bench {

// Processor time this process has used, user and system, in seconds.
double ProcessCpuSeconds();

// Starts a timing with no dirty pages pending, where the system offers that.
void FlushWrittenFiles();

// Peak resident memory in KiB since the last ResetPeakResident; -1 when the system cannot tell.
long PeakResidentKiB();

// Lets the next peak show what follows alone, where the system can forget the old peak.
void ResetPeakResident();

}  // namespace zorvane::bench
