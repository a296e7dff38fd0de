// List lines in runs of one width (report/list_run.h). Within a run a batch writer takes whole
// batches of eight where the CPU has one; the other lines are written one at a time: the gap is
// added to the prime's digit word, and within ten lines only the position's last character
// changes. Each run opens with a line formatted afresh, which also takes any value that fits no
// run (a prime that falls or jumps, a negative one).
#include "report/list_lines.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "report/decimal_text.h"
#include "report/list_numbers.h"
#include "report/report_text.h"

namespace zorvane {
namespace {

template <typename Word>
void Store(char* out, Word word) {
  std::memcpy(out, &word, sizeof word);
}

// The run's lines from `line` up to runEnd, one at a time, for as long as each prime exceeds the
// one before by less than kGapLimit and keeps the run's layout; advances `line` past them. Each
// store may leave bytes past its piece, which the next store covers.
char* WriteRunLines(char* out, const ListRun& run, std::int64_t firstPosition,
                    const std::int32_t* primes, std::int64_t& line, std::int64_t runEnd) {
  const std::uint64_t head = '#' | run.position.highText << 8;
  const std::uint64_t gap = 0x2020'2020U | run.prime.highText << 32;
  const int positionAt = run.PositionAt();
  const int gapAt = run.GapAt();
  const int primeAt = run.PrimeAt();
  const int endAt = run.EndAt();
  const std::uint64_t lastCharacter = std::uint64_t{1} << (8 * (run.position.lowDigits - 1));
  std::int32_t previous = primes[line - 1];
  std::uint64_t primeDigits = DigitWord(previous);
  std::uint64_t positionDigits = DigitWord(firstPosition + line);
  // A local index: stores through `out` could otherwise alias `line` in the compiler's eyes.
  std::int64_t i = line;
  while (i < runEnd) {
    const auto lastDigit = static_cast<std::int64_t>(positionDigits & 0xFF);
    const std::int64_t decadeStart = i;
    const std::int64_t decadeEnd = std::min(runEnd, i + 10 - lastDigit);
    // Until the position's last digit wraps, only that character changes.
    std::uint64_t positionText = DigitText(positionDigits, run.position.lowDigits);
    for (; i < decadeEnd; ++i) {
      const std::int32_t value = primes[i];
      const auto rise = static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(previous);
      if (rise >= kGapLimit || value >= run.prime.end) {
        line = i;
        return out;
      }
      previous = value;
      primeDigits = AddDigits(primeDigits, kBiasedGaps[rise]);
      Store(out, head);
      Store(out + positionAt, positionText);
      Store(out + gapAt, gap);
      Store(out + primeAt, DigitText(primeDigits, run.prime.lowDigits));
      Store(out + endAt, std::uint16_t{'\r' | '\n' << 8});
      out += endAt + 2;
      positionText += lastCharacter;
    }
    positionDigits = AddDigits(positionDigits, kBiasedGaps[i - decadeStart]);
  }
  line = i;
  return out;
}

// The lines from `line` on that keep the layout of the first, which the line before has opened;
// advances `line` past them.
char* WriteRun(char* out, std::int64_t firstPosition, const std::int32_t* primes,
               std::int64_t& line, std::int64_t count, ListBatchWriter batches) {
  if (primes[line - 1] < 0 || primes[line] < 0) return out;
  const ListRun run(firstPosition + line, primes[line]);
  const std::int64_t runEnd = std::min(count, run.position.end - firstPosition);
  if (batches != nullptr) {
    const std::int64_t written =
        batches(out, run, firstPosition + line, primes + line, runEnd - line);
    out += written * run.LineLength();
    line += written;
  }
  return WriteRunLines(out, run, firstPosition, primes, line, runEnd);
}

char* WritePlainLine(char* out, std::int64_t position, std::int32_t prime) {
  char positionText[kMaxIntegerTextLength];
  char primeText[kMaxIntegerTextLength];
  const std::string_view positionDigits(positionText,
                                        WriteIntegerText(positionText, position) - positionText);
  const std::string_view primeDigits(primeText, WriteIntegerText(primeText, prime) - primeText);
  return WriteListLine(out, positionDigits, primeDigits);
}

}  // namespace

char* WriteListLines(char* out, std::int64_t firstPosition, const std::int32_t* primes,
                     std::int64_t count, ListBatchWriter batches) {
  for (std::int64_t line = 0; line < count;) {
    out = WritePlainLine(out, firstPosition + line, primes[line]);
    ++line;
    if (line < count) out = WriteRun(out, firstPosition, primes, line, count, batches);
  }
  return out;
}

}  // namespace zorvane
