// Windows: the peak working set; there is no system-wide flush for an ordinary program, and
// the peak cannot be reset, so it includes the table's filling.
#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

#include "bench/bench_platform.h"

namespace zorvane::bench {

void FlushWrittenFiles() {}

long PeakResidentKiB() {
  PROCESS_MEMORY_COUNTERS counters{};
  if (::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters)) == 0) return -1;
  return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

void ResetPeakResident() {}

}  // namespace zorvane::bench
