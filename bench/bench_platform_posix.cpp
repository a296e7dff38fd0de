// POSIX (Linux): clock, sync, and the peak from /proc, which clear_refs resets.
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <string>

#include "bench/bench_platform.h"

namespace zorvane::bench {

double ProcessCpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void FlushWrittenFiles() { ::sync(); }

long PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) {
      return std::stol(line.substr(6));
    }
  }
  return -1;
}

void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace zorvane::bench
