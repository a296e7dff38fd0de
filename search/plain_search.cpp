// Incremental trial division by the stored primes, smallest first.
#include "search/plain_search.h"

namespace zorvane {

void PlainSearch(SearchState& state, std::int32_t count) {
  for (std::int32_t n = 0; n < count; ++n) {
    // The slot is chosen before the search: on the first pass slot 1 still holds the seed 10,
    // the only divisor available, which 3 passes.
    ++state.PrimeCount;
    do {
      state.Candidate += 2;
      state.IsComposite = false;
      state.TrialIndex = 0;
      std::int64_t divisor = 0;
      do {
        ++state.TrialIndex;
        divisor = state.PrimeTable[state.TrialIndex];
        if (state.Candidate % divisor == 0) state.IsComposite = true;
        // The square test is strict: p * p == Candidate must still be tried.
      } while (!(divisor * divisor > state.Candidate || state.IsComposite));
    } while (state.IsComposite);
    state.PrimeTable[state.PrimeCount] = static_cast<std::int32_t>(state.Candidate);
  }
}

}  // namespace zorvane
