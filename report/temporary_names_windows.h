// Windows: the hidden names unfinished reports take beside their target, and the removal of
// those that writers who are gone left behind.
#pragma once

#include <filesystem>
#include <string_view>

namespace zorvane {

// ".<file name>.<16 hex digits>" beside `target`, varied by process, time and `attempt`, so the
// final rename stays within one volume.
std::filesystem::path TemporaryName(const std::filesystem::path& target, unsigned attempt);

// Whether `name` is one that TemporaryName makes for a target called `fileName`.
bool IsTemporaryName(std::wstring_view name, std::wstring_view fileName);

// Deletes the temporaries of `target` that no process holds open. A writer holds its own open,
// without letting others delete it, from creation to rename, so what can be deleted is what a
// dead writer left (one killed between unmarking it for deletion and renaming it, or a system
// that went down).
void RemoveDeadTemporaries(const std::filesystem::path& target);

}  // namespace zorvane
