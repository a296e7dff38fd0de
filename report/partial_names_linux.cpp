// Linux report file: the pid-tagged names of unfinished files, and the removal of those a
// dead writer left.
#include "report/partial_names_linux.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <charconv>

namespace zorvane {
namespace {

constexpr std::string_view kContentSuffix = ".zorvane-partial";
constexpr std::string_view kLinkSuffix = ".zorvane-link";

// Reads the digits at the front of `text` into `value` and drops them; false if there are none.
bool TakeNumber(std::string_view& text, std::int64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

// A writer that cannot be signalled because no such process exists has ended. Our own
// process counts as living: it may hold another unfinished file of its own.
bool WriterHasEnded(std::int64_t writer) {
  if (writer <= 0 || writer == ::getpid()) return false;
  return ::kill(static_cast<pid_t>(writer), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string PartialName(std::string_view fileName, std::int64_t writer, int serial,
                        PartialKind kind) {
  std::string name = ".";
  name.append(fileName).append(".").append(std::to_string(writer));
  name.append(".").append(std::to_string(serial));
  name.append(kind == PartialKind::Content ? kContentSuffix : kLinkSuffix);
  return name;
}

std::int64_t PartialWriter(std::string_view name, std::string_view fileName) {
  if (!name.starts_with(".") || !name.substr(1).starts_with(fileName)) return -1;
  name.remove_prefix(1 + fileName.size());
  if (name.ends_with(kContentSuffix)) {
    name.remove_suffix(kContentSuffix.size());
  } else if (name.ends_with(kLinkSuffix)) {
    name.remove_suffix(kLinkSuffix.size());
  } else {
    return -1;
  }
  std::int64_t writer = 0;
  std::int64_t serial = 0;
  if (!name.starts_with(".")) return -1;
  name.remove_prefix(1);
  if (!TakeNumber(name, writer) || !name.starts_with(".")) return -1;
  name.remove_prefix(1);
  if (!TakeNumber(name, serial) || !name.empty()) return -1;
  return writer;
}

void RemoveStalePartials(int folder, std::string_view fileName) {
  // A folder that may be written but not listed keeps its leftovers.
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* entries = ::fdopendir(listing);
  if (entries == nullptr) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    // unlinkat removes the name itself, in this folder, whatever it is.
    if (WriterHasEnded(PartialWriter(entry->d_name, fileName))) {
      ::unlinkat(folder, entry->d_name, 0);
    }
  }
  ::closedir(entries);
}

int CreateNamedPartial(int folder, std::string_view fileName, std::string& name) {
  int descriptor = -1;
  const int error = WithFreePartialName(
      fileName, ::getpid(), PartialKind::Content, name,
      [folder, &descriptor](const std::string& candidate) {
        descriptor = ::openat(folder, candidate.c_str(),
                              O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0666);
        return descriptor < 0 ? errno : 0;
      });
  errno = error;
  return descriptor;
}

}  // namespace zorvane
