// Names for unfinished files beside a target, tagged with the writer's process id, so that a
// later writer can tell what a killed process left from what a living one is still writing.
#pragma once

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvane {

// What an unfinished name holds: the content being written (only where the file system cannot
// create a file without a name), or the complete file for the moment before it is renamed.
enum class PartialKind { Content, Link };

// ".<fileName>.<writer>.<serial>.zorvane-partial" or "....zorvane-link".
std::string PartialName(std::string_view fileName, std::int64_t writer, int serial,
                        PartialKind kind);

// The writer's process id in a name PartialName made for `fileName`, or -1 for any other name.
std::int64_t PartialWriter(std::string_view name, std::string_view fileName);

// Removes from the folder open as `folder` the unfinished files for `fileName` whose writer has
// ended.
void RemoveStalePartials(int folder, std::string_view fileName);

// Creates a named file for the content (mode 0666 less the umask) in the folder open as
// `folder`, where the file system cannot create an unnamed one; returns its descriptor and sets
// `name`, or returns -1 with errno set.
int CreateNamedPartial(int folder, std::string_view fileName, std::string& name);

// Calls `attempt(name)` with this process's names of `kind`, the next serial each time it
// returns EEXIST; sets `name` to the one that worked and returns 0, or an errno.
template <typename Attempt>
int WithFreePartialName(std::string_view fileName, std::int64_t writer, PartialKind kind,
                        std::string& name, Attempt attempt) {
  constexpr int kSerials = 100;
  int error = 0;
  for (int serial = 0; serial < kSerials; ++serial) {
    const std::string candidate = PartialName(fileName, writer, serial, kind);
    error = attempt(candidate);
    if (error == 0) name = candidate;
    if (error != EEXIST) return error;
  }
  return error;
}

}  // namespace zorvane
