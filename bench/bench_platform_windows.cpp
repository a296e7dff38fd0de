// Windows: GetProcessTimes (the C library's clock() counts wall time there), the peak working set;
// there is no system-wide flush for an ordinary program, and the peak cannot be reset, so it
// includes the table's filling.
#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

#include "bench/bench_platform.h"

namespace zorvane::bench {

double ProcessCpuSeconds() {
  FILETIME created{}, exited{}, kernel{}, user{};
  if (::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user) == 0) return -1;
  const auto ticks = [](const FILETIME& time) {
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  return static_cast<double>(ticks(kernel) + ticks(user)) * 1e-7;  // 100 ns ticks
}

void FlushWrittenFiles() {}

long PeakResidentKiB() {
  PROCESS_MEMORY_COUNTERS counters{};
  if (::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters)) == 0) return -1;
  return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

void ResetPeakResident() {}

}  // namespace zorvane::bench
