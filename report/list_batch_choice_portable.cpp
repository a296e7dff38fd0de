// Other processors: the portable list lines only.
#include "report/list_batches.h"

namespace zorvane {

ListBatchWriter BestListBatchWriter(const CpuFeatures& /*cpu*/) { return nullptr; }

}  // namespace zorvane
