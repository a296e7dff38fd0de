// Fuzz target for ReadBatchSize: any text gives a whole number or an infinity, never NaN, and the
// ignored blanks, tabs and line feeds really change nothing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "run/batch_size.h"

namespace {

std::string WithoutIgnoredCharacters(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') kept.push_back(c);
  }
  return kept;
}

// Tells apart 0.0 and -0.0 as well, which the box's text would show differently.
bool SameValue(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = zorvane::ReadBatchSize(text);

  if (std::isnan(value)) std::abort();
  if (std::isfinite(value) && value != std::floor(value)) std::abort();

  const std::string kept = WithoutIgnoredCharacters(text);
  if (!SameValue(value, zorvane::ReadBatchSize(kept))) std::abort();
  // Only a leading minus sign can make the size negative.
  if (value < 0.0 && (kept.empty() || kept.front() != '-')) std::abort();
  return 0;
}
