// Linux report file: the file the report's name stands for, as the kernel resolves it, held by
// descriptors so that a folder or link another user swaps between two steps cannot redirect
// the write.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace zorvane {

// Why the report's name could not be resolved, beyond the errno.
enum class TargetRefusal {
  None,
  FolderMissing,  // the folder the name lies in does not exist
  ForeignLink,    // the kernel would not follow another user's link in a shared folder
  Moved,          // the file changed its place while it was being resolved
};

class ReportTarget {
 public:
  ReportTarget() = default;
  ~ReportTarget();
  ReportTarget(const ReportTarget&) = delete;
  ReportTarget& operator=(const ReportTarget&) = delete;

  // Resolves `name` as an open() would: a symbolic link (or a chain of them) is followed by the
  // kernel, with its protections, and a dangling one's target is created where the kernel
  // creates it. Returns 0, or the errno that stopped it, with Refusal() saying more.
  int Resolve(const std::filesystem::path& name);
  TargetRefusal Refusal() const { return refusal_; }

  // The folder that holds the file, opened with O_PATH, and the file's name in it.
  int Folder() const { return folder_; }
  const std::string& Leaf() const { return leaf_; }
  // The folder's path for messages (as the name gives it; the name's own folder when the name
  // is not a link).
  const std::filesystem::path& FolderPath() const { return folderPath_; }

  // Whether a file (or anything else) stands under the leaf now, and what.
  bool Exists() const { return exists_; }
  const struct stat& Old() const { return old_; }

 private:
  int ResolvePlain(const std::filesystem::path& name);
  int ResolveLink(const std::filesystem::path& name);
  // Opens the folder of the file behind `file` (any descriptor of it) by its path from the root,
  // without following a link, and checks that it still holds that very file.
  int HoldFolderOf(int file);
  void Close();

  int folder_ = -1;
  std::string leaf_;
  std::filesystem::path folderPath_;
  bool exists_ = false;
  struct stat old_{};
  TargetRefusal refusal_ = TargetRefusal::None;
};

}  // namespace zorvane
