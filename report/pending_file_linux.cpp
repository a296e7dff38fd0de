// Linux: an unnamed O_TMPFILE file in the folder of the file it replaces, named with
// linkat and renamed over it only when complete, so a killed writer leaves nothing behind.
// Every step works relative to that folder's descriptor.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "report/free_space_linux.h"
#include "report/partial_names_linux.h"
#include "report/pending_file.h"
#include "report/report_target_linux.h"
#include "report/room_text.h"

namespace zorvane {
namespace {

// Writes every byte, resuming after partial writes and interrupted calls.
// Returns 0 or the errno of the failure.
int WriteAll(int descriptor, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(descriptor, data, size);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    if (written == 0) {
      return EIO;  // no progress and no reason: do not spin
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

std::string DescriptorPath(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

// An unnamed file in the folder open as `folder` that linkat can name later through /proc, or
// -1 with errno. Without /proc the name could never be given, so that counts as no support.
int CreateUnnamed(int folder) {
  const int descriptor = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (descriptor >= 0 && ::access(DescriptorPath(descriptor).c_str(), F_OK) != 0) {
    ::close(descriptor);
    errno = EOPNOTSUPP;
    return -1;
  }
  return descriptor;
}

// The errors with which a file system (or an older kernel) says it has no O_TMPFILE.
bool LacksUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOSYS;
}

// The folder from the root. A relative folder is named from the working folder, which /proc
// still names after it has been removed.
std::filesystem::path AbsoluteFolder(const std::filesystem::path& folder) {
  if (!folder.is_relative()) return folder;
  std::string working(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/cwd", working.data(), working.size());
  if (length <= 0) return folder;
  working.resize(static_cast<std::size_t>(length));
  constexpr std::string_view kDeleted = " (deleted)";
  if (working.ends_with(kDeleted)) working.resize(working.size() - kDeleted.size());
  return std::filesystem::path(working) / folder;
}

// A working folder removed while the program runs is still there for it, with no links left;
// creating a file in it fails with a reason (EPERM for O_TMPFILE) that would mislead the user.
bool FolderWasRemoved(int folder) {
  struct stat status{};
  return ::fstat(folder, &status) == 0 && status.st_nlink == 0;
}

// What stands under the report's name when it is not a file.
NameTakenBy NameTakerOf(mode_t mode) {
  if (S_ISDIR(mode)) return NameTakenBy::Folder;
  if (S_ISFIFO(mode)) return NameTakenBy::NamedPipe;
  if (S_ISSOCK(mode)) return NameTakenBy::Socket;
  return NameTakenBy::Device;
}

}  // namespace

struct PendingFile::Platform {
  std::filesystem::path shownName;  // the target as messages name it
  ReportTarget target;              // the file replaced, held by its folder's descriptor
  std::string named;                // the unfinished file's name in that folder, while it has one
  int descriptor = -1;
  std::uint64_t neededBytes = 0;

  Outcome Failure(std::string_view action, int error) const {
    std::string reason = std::strerror(error);
    if (error == ENOSPC && neededBytes > 0) {
      reason += NeededRoomText(neededBytes, target.Exists());
    }
    return Outcome::Failure(FileFailureText(action, shownName, reason));
  }
  Outcome Refused(int error) const;
  Outcome Create();
  Outcome TakeOldAttributes(const struct stat& old) const;
  Outcome GiveName();
  void CloseAndRemove() {
    if (descriptor >= 0) {
      ::close(descriptor);
      descriptor = -1;
    }
    if (!named.empty()) {
      ::unlinkat(target.Folder(), named.c_str(), 0);
      named.clear();
    }
  }
};

// Why the report's name could not be resolved, in the user's words.
Outcome PendingFile::Platform::Refused(int error) const {
  switch (target.Refusal()) {
    case TargetRefusal::FolderMissing:
      return MissingFolderFailure(shownName, AbsoluteFolder(target.FolderPath()),
                                  std::strerror(error));
    case TargetRefusal::ForeignLink:
      return Outcome::Failure(FileFailureText(
          "write", shownName,
          std::string(std::strerror(error)) +
              " (a link in a shared folder that belongs to someone else is not followed)"));
    case TargetRefusal::Moved:
      return Outcome::Failure(FileFailureText(
          "write", shownName, "it was moved or replaced meanwhile. Click Report again."));
    case TargetRefusal::None:
      break;
  }
  return Failure("create", error);
}

Outcome PendingFile::Platform::Create() {
  const int folder = target.Folder();
  RemoveStalePartials(folder, target.Leaf());
  descriptor = CreateUnnamed(folder);
  if (descriptor < 0 && LacksUnnamedFiles(errno)) {
    descriptor = CreateNamedPartial(folder, target.Leaf(), named);
  }
  if (descriptor >= 0 && !FolderWasRemoved(folder)) return {};
  // tmpfs (Debian's /tmp) still makes an unnamed file in a removed folder, which no name could
  // ever be given: said now, before the list is written, as elsewhere.
  if (descriptor >= 0) {
    CloseAndRemove();
    errno = ENOENT;
  }
  if (errno == ENOENT || FolderWasRemoved(folder)) {
    return MissingFolderFailure(shownName, AbsoluteFolder(target.FolderPath()),
                                std::strerror(ENOENT));
  }
  return Failure("create", errno);
}

// The old file's permission bits, and its group where this process may give it.
Outcome PendingFile::Platform::TakeOldAttributes(const struct stat& old) const {
  if (::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM) {
    return Failure("create", errno);
  }
  if (::fchmod(descriptor, old.st_mode & 0777) != 0) return Failure("create", errno);
  return {};
}

// Names the complete file beside its target, then renames it over the target: linkat cannot
// replace an existing name. Both steps work in the folder held open since the start.
Outcome PendingFile::Platform::GiveName() {
  const int folder = target.Folder();
  if (named.empty()) {
    const std::string source = DescriptorPath(descriptor);
    const int error =
        WithFreePartialName(target.Leaf(), ::getpid(), PartialKind::Link, named,
                            [folder, &source](const std::string& candidate) {
                              return ::linkat(AT_FDCWD, source.c_str(), folder, candidate.c_str(),
                                              AT_SYMLINK_FOLLOW) == 0
                                         ? 0
                                         : errno;
                            });
    if (error != 0) return Failure("replace", error);
  }
  // fsync is left out on purpose: the rename already keeps the old report until the new
  // one is complete, and ext4 orders a replacing rename after the data by default.
  const int closing = ::close(descriptor);
  descriptor = -1;
  if (closing != 0) return Failure("write", errno);
  if (::renameat(folder, named.c_str(), folder, target.Leaf().c_str()) != 0) {
    return Failure("replace", errno);
  }
  named.clear();
  return {};
}

PendingFile::PendingFile(const std::filesystem::path& target)
    : platform_(std::make_unique<Platform>()) {
  Platform& platform = *platform_;
  platform.shownName = target.lexically_normal();
  if (const int error = platform.target.Resolve(target); error != 0) {
    status_ = platform.Refused(error);
    return;
  }
  const bool replacesOldFile = platform.target.Exists();
  const struct stat& old = platform.target.Old();
  // No report could take the name of a folder, a pipe or a device: say so before writing.
  if (replacesOldFile && !S_ISREG(old.st_mode)) {
    status_ = NameTakenFailure(platform.shownName, NameTakerOf(old.st_mode));
    return;
  }
  // Refuse what a plain open for writing would refuse (root passes, as it would there).
  if (replacesOldFile && ::faccessat(platform.target.Folder(), platform.target.Leaf().c_str(), W_OK,
                                     AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
    status_ = platform.Failure("write", errno);
    return;
  }
  status_ = platform.Create();
  if (status_.Ok && replacesOldFile) status_ = platform.TakeOldAttributes(old);
}

// After a successful Publish there is nothing left to close or remove.
PendingFile::~PendingFile() { platform_->CloseAndRemove(); }

void PendingFile::Reserve(std::uint64_t bytes) {
  platform_->neededBytes = bytes;
  if (!status_.Ok || bytes == 0) return;
  // KEEP_SIZE claims the blocks without giving the file a length its writes would not.
  int error =
      ::fallocate(platform_->descriptor, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes)) == 0
          ? 0
          : errno;
  if (error == EOPNOTSUPP || error == ENOSYS) {
    error = FreeSpaceShortfall(platform_->descriptor, bytes);
  }
  // Other reasons (a file size limit, say) come back from the writes themselves.
  if (error == ENOSPC) status_ = platform_->Failure("write", ENOSPC);
}

void PendingFile::Write(const char* data, std::size_t size) {
  if (!status_.Ok) return;
  if (const int error = WriteAll(platform_->descriptor, data, size); error != 0) {
    status_ = platform_->Failure("write", error);
  }
}

Outcome PendingFile::Publish() {
  if (status_.Ok) status_ = platform_->GiveName();
  if (!status_.Ok) platform_->CloseAndRemove();
  return status_;
}

}  // namespace zorvane
