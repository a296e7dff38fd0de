// Off x86 the engine runs only its portable code, so the CPU is never asked.
#include "search/cpu_features.h"

namespace zorvane {

CpuFeatures ReadCpuFeatures() { return {}; }

}  // namespace zorvane
