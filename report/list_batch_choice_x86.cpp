// x86: the AVX-512 batch writer where the CPU has its instruction sets and the system saves the
// zmm registers.
#include "report/list_batches.h"

namespace zorvane {

ListBatchWriter BestListBatchWriter(const CpuFeatures& cpu) {
  constexpr std::uint32_t kNeeds = cpu::kAvx512F | cpu::kAvx512Bw | cpu::kAvx512Vbmi;
  const bool runs = (cpu.instructionSets & kNeeds) == kNeeds &&
                    (cpu.savedRegisters & cpu::kZmmSaved) == cpu::kZmmSaved;
  return runs ? WriteListBatchesAvx512 : nullptr;
}

}  // namespace zorvane
