// The file system side of writing the report, one implementation file per platform: a temporary
// file beside the target, written as it is given (each Write goes to the system), that nobody
// sees under the target's name until it is complete and published. BufferedFile
// (buffered_file.h) gathers the text in front of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/outcome.h"

namespace zorvane {

class PendingFile {
 public:
  // Creates the temporary in the folder of `target` (of the file it points to, when `target` is
  // a symbolic link). A failure is kept in Status().
  explicit PendingFile(const std::filesystem::path& target);
  // Without a successful Publish, the temporary leaves nothing behind.
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // The first failure so far, naming the file and the system's reason; Ok while all is well.
  const Outcome& Status() const { return status_; }

  // Tells the file how many bytes it will hold, so that a disk without room for them fails
  // at once and the message says how much room the new file needs beside the old one. The
  // file's size is still only what Write gives it.
  void Reserve(std::uint64_t bytes);

  // Appends every byte; after a failure, writes nothing.
  void Write(const char* data, std::size_t size);

  // Gives the complete file the target's name, replacing the old file, or says why not.
  Outcome Publish();

 private:
  struct Platform;  // the file handle and names, as the platform knows them
  std::unique_ptr<Platform> platform_;
  Outcome status_;
};

// "Could not <action> <file>: <reason>", the file named in UTF-8.
std::string FileFailureText(std::string_view action, const std::filesystem::path& file,
                            std::string_view reason);

// What stands under the report's name, links followed, when it is not a file.
enum class NameTakenBy { Folder, NamedPipe, Socket, Device };

// "Could not write <file>: a folder of that name is in the way": refused before anything is
// written, since no report could take that name.
Outcome NameTakenFailure(const std::filesystem::path& file, NameTakenBy what);

// "Could not replace <file>: another program is using it. Close it and click Report again."
Outcome FileInUseFailure(const std::filesystem::path& file);

// "Could not create <name of file> in <folder>: <reason>", for a folder that does not exist.
// The platform gives the folder from the root; it is named without "." steps or a trailing
// separator.
Outcome MissingFolderFailure(const std::filesystem::path& file,
                             const std::filesystem::path& absoluteFolder, std::string_view reason);

}  // namespace zorvane
