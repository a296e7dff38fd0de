// Linux report file: the report's name resolved by the kernel (O_PATH), never by reading links
// here, so that fs.protected_symlinks and every other rule of the kernel's applies as it would
// to a plain open.
#include "report/report_target_linux.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace zorvane {
namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return descriptor_; }
  void Reset(int descriptor) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = descriptor;
  }

 private:
  int descriptor_;
};

std::string DescriptorPath(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

// The path from the root of the file a descriptor holds, as the kernel names it.
bool PathOf(int descriptor, std::filesystem::path& path) {
  std::string text(4096, '\0');
  const ssize_t length = ::readlink(DescriptorPath(descriptor).c_str(), text.data(), text.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) return false;
  text.resize(static_cast<std::size_t>(length));
  if (!text.starts_with('/') || text.ends_with(" (deleted)")) return false;
  path = text;
  return true;
}

// A folder opened by its path from the root, refusing any symbolic link on the way, so that a
// folder swapped for a link since the kernel named it cannot take its place.
int OpenFolderWithoutLinks(const std::filesystem::path& folder) {
  open_how how{};
  how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  const long opened = ::syscall(SYS_openat2, AT_FDCWD, folder.c_str(), &how, sizeof how);
  if (opened >= 0 || errno != ENOSYS) return static_cast<int>(opened);
  // Kernels before 5.6: the last step at least is no link; the caller checks the folder still
  // holds the file.
  return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The kernel's rule for links in shared folders (fs.protected_symlinks): a link in a sticky,
// world-writable folder is followed only by its owner or for the folder's owner. Used only to
// explain a refusal the kernel has already made.
bool IsForeignLinkInSharedFolder(const std::filesystem::path& link) {
  struct stat linkStatus{};
  struct stat folderStatus{};
  const std::filesystem::path folder = link.has_parent_path() ? link.parent_path() : ".";
  if (::lstat(link.c_str(), &linkStatus) != 0 || !S_ISLNK(linkStatus.st_mode) ||
      ::stat(folder.c_str(), &folderStatus) != 0) {
    return false;
  }
  const bool shared = (folderStatus.st_mode & S_ISVTX) != 0 && (folderStatus.st_mode & S_IWOTH);
  return shared && linkStatus.st_uid != ::geteuid() && linkStatus.st_uid != folderStatus.st_uid;
}

}  // namespace

ReportTarget::~ReportTarget() { Close(); }

void ReportTarget::Close() {
  if (folder_ >= 0) ::close(folder_);
  folder_ = -1;
}

int ReportTarget::Resolve(const std::filesystem::path& name) {
  Close();
  refusal_ = TargetRefusal::None;
  exists_ = false;
  // Whether the name itself is a link is asked without following it.
  const Descriptor itself(::open(name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat status{};
  if (itself.Get() >= 0 && ::fstat(itself.Get(), &status) == 0 && S_ISLNK(status.st_mode)) {
    return ResolveLink(name);
  }
  return ResolvePlain(name);
}

// A name that is no link: the file (or nothing) under it, in the folder the name gives.
int ReportTarget::ResolvePlain(const std::filesystem::path& name) {
  folderPath_ = name.has_parent_path() ? name.parent_path() : ".";
  leaf_ = name.filename().string();
  folder_ = ::open(folderPath_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) {
    if (errno == ENOENT) refusal_ = TargetRefusal::FolderMissing;
    return errno;
  }
  if (::fstatat(folder_, leaf_.c_str(), &old_, AT_SYMLINK_NOFOLLOW) == 0) {
    // Turned into a link since it was asked: resolving it again could go on for ever.
    if (S_ISLNK(old_.st_mode)) {
      refusal_ = TargetRefusal::Moved;
      return EAGAIN;
    }
    exists_ = true;
    return 0;
  }
  return errno == ENOENT ? 0 : errno;
}

// A link: the kernel follows it (and any link it leads to) or refuses, as for any open.
int ReportTarget::ResolveLink(const std::filesystem::path& name) {
  folderPath_ = name.has_parent_path() ? name.parent_path() : ".";
  leaf_ = name.filename().string();
  Descriptor file(::open(name.c_str(), O_PATH | O_CLOEXEC));
  bool created = false;
  if (file.Get() < 0 && errno == ENOENT) {
    // A dangling link: the kernel creates its target where it would for a plain write. The
    // empty file only shows where; it goes again before anything is written.
    file.Reset(::open(name.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666));
    created = file.Get() >= 0;
  }
  if (file.Get() < 0) {
    const int error = errno;
    if (error == EACCES && IsForeignLinkInSharedFolder(name)) refusal_ = TargetRefusal::ForeignLink;
    return error;
  }
  if (const int error = HoldFolderOf(file.Get()); error != 0) return error;
  if (created) {
    // Removed only if it is still the empty file made above.
    struct stat now{};
    if (::fstatat(folder_, leaf_.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(now, old_) &&
        now.st_size == 0) {
      ::unlinkat(folder_, leaf_.c_str(), 0);
    }
    exists_ = false;
    return 0;
  }
  exists_ = true;
  return 0;
}

int ReportTarget::HoldFolderOf(int file) {
  std::filesystem::path path;
  if (::fstat(file, &old_) != 0) return errno;
  if (!PathOf(file, path)) {
    refusal_ = TargetRefusal::Moved;
    return EAGAIN;
  }
  folderPath_ = path.parent_path();
  leaf_ = path.filename().string();
  folder_ = OpenFolderWithoutLinks(folderPath_);
  struct stat there{};
  if (folder_ < 0 || ::fstatat(folder_, leaf_.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
      !SameFile(there, old_)) {
    Close();
    refusal_ = TargetRefusal::Moved;
    return EAGAIN;
  }
  return 0;
}

}  // namespace zorvane
