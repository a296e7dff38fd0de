// Batch bookkeeping around the candidate loop: sizes, table capacity, latest prime text.
#include "search/search_batch.h"

#include "search/fast_search.h"

namespace zorvane {

namespace {
constexpr std::int32_t kSeed = 10;
}

void ResetSearch(SearchState& state) {
  state.PrimeCount = 0;
  state.Candidate = 1;
  state.PrimeTable[1] = kSeed;
}

void SearchBatch(SearchState& state, double BatchSize) {
  SearchBatch(state, BatchSize, DefaultSearchTarget());
}

void SearchBatch(SearchState& state, double BatchSize, const SearchTarget& target) {
  // Written as "not at least one" so that NaN finds nothing too.
  if (!(BatchSize >= 1.0)) return;
  const std::int32_t room = state.Capacity() - state.PrimeCount;
  const std::int32_t count =
      BatchSize >= static_cast<double>(room) ? room : static_cast<std::int32_t>(BatchSize);
  if (count > 0) FastSearch(state, count, target);
}

std::string LatestPrimeText(const SearchState& state) {
  return std::to_string(state.PrimeTable[state.PrimeCount]);
}

}  // namespace zorvane
