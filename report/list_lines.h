// The report's list lines for a stretch of the prime table, written in runs of equal width.
#pragma once

#include <cstddef>
#include <cstdint>

#include "report/list_batches.h"

namespace zorvane {

// The longest line for a table entry: "#", a position up to 2^31, the gap, a prime down to
// -2^31, CR LF.
inline constexpr std::size_t kMaxTableLineLength = 1 + 10 + 4 + 11 + 2;

// Room needed for `lines` lines: the writers store whole words, which may reach past the last
// line's end.
constexpr std::size_t ListLinesRoom(std::size_t lines) {
  return lines * kMaxTableLineLength + kBatchOverrun;
}

// Writes `count` list lines "#" + position + "    " + prime + CR LF, the positions counting up
// from firstPosition (1 <= firstPosition, firstPosition + count <= 2^31 + 1) and the primes read
// from `primes`, and returns their end; needs ListLinesRoom(count) bytes. `batches` (from
// BestListBatchWriter, or nullptr) writes what it can eight lines at a time; the text is the
// same either way.
char* WriteListLines(char* out, std::int64_t firstPosition, const std::int32_t* primes,
                     std::int64_t count, ListBatchWriter batches);

}  // namespace zorvane
