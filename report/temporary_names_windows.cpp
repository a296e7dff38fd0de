// Windows: names of unfinished reports, and the clean-up of dead writers' leftovers.
#include "report/temporary_names_windows.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <system_error>

namespace zorvane {
namespace {

// These lowercase digits both write the tag and, in IsTemporaryName, decide which characters a tag
// may hold, so a name with uppercase hex never counts as a temporary.
constexpr std::wstring_view kHexDigits = L"0123456789abcdef";
// Sixteen digits of four bits each cover all 64 bits of the tag.
constexpr std::size_t kTagDigits = 16;

}  // namespace

std::filesystem::path TemporaryName(const std::filesystem::path& target, unsigned attempt) {
  // The process id fills the high half, and the tick count and a multiple of `attempt` are mixed
  // in, so each retry gets a different tag; attempt 0 adds nothing.
  const std::uint64_t tag = (std::uint64_t{::GetCurrentProcessId()} << 32) ^ ::GetTickCount64() ^
                            (std::uint64_t{attempt} * 0x9E3779B97F4A7C15u);
  std::wstring name = L".";
  name.append(target.filename().wstring()).append(L".");
  // Top nibble first (shift 60 down to 0), always 16 digits with leading zeros: "Primes.txt" gives
  // ".Primes.txt." followed by 16 hex digits.
  for (int shift = 60; shift >= 0; shift -= 4) name.push_back(kHexDigits[(tag >> shift) & 0xF]);
  return target.parent_path() / name;
}

bool IsTemporaryName(std::wstring_view name, std::wstring_view fileName) {
  // The exact length is checked first, so the last step only has to find no character outside
  // kHexDigits.
  if (name.size() != fileName.size() + 2 + kTagDigits || !name.starts_with(L'.')) return false;
  name.remove_prefix(1);
  if (!name.starts_with(fileName)) return false;
  name.remove_prefix(fileName.size());
  if (!name.starts_with(L'.')) return false;
  name.remove_prefix(1);
  return name.find_first_not_of(kHexDigits) == std::wstring_view::npos;
}

void RemoveDeadTemporaries(const std::filesystem::path& target) {
  // A bare file name has no parent, so the current folder is scanned.
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  const std::wstring fileName = target.filename().wstring();
  std::error_code error;
  // An error opening or advancing the iterator ends the scan without reporting it.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    // A live writer's handle shares no deletion, so this fails for its file and keeps it.
    if (IsTemporaryName(entry->path().filename().wstring(), fileName)) {
      ::DeleteFileW(entry->path().c_str());
    }
  }
}

}  // namespace zorvane
