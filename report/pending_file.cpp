// The pending file's failure texts, the same on every platform.
#include "report/pending_file.h"

#include "report/path_text.h"

namespace zorvane {
namespace {

std::string_view NameTakerText(NameTakenBy what) {
  switch (what) {
    case NameTakenBy::Folder:
      return "a folder";
    case NameTakenBy::NamedPipe:
      return "a named pipe";
    case NameTakenBy::Socket:
      return "a socket";
    case NameTakenBy::Device:
      return "a device";
  }
  return "something";
}

}  // namespace

std::string FileFailureText(std::string_view action, const std::filesystem::path& file,
                            std::string_view reason) {
  std::string text;
  // Built with append: chains of string operator+ trip a false -Wrestrict in GCC 12 at -O3.
  text.append("Could not ").append(action).append(" ").append(Utf8PathText(file));
  text.append(": ").append(reason);
  return text;
}

Outcome NameTakenFailure(const std::filesystem::path& file, NameTakenBy what) {
  std::string reason(NameTakerText(what));
  reason.append(" of that name is in the way");
  return Outcome::Failure(FileFailureText("write", file, reason));
}

Outcome FileInUseFailure(const std::filesystem::path& file) {
  return Outcome::Failure(FileFailureText(
      "replace", file, "another program is using it. Close it and click Report again."));
}

Outcome MissingFolderFailure(const std::filesystem::path& file,
                             const std::filesystem::path& absoluteFolder, std::string_view reason) {
  std::filesystem::path shown = absoluteFolder.lexically_normal();
  // "/work/." normalises to "/work/"; the folder is named without the trailing separator.
  if (!shown.has_filename() && shown.has_relative_path()) shown = shown.parent_path();
  const std::string action = "create " + file.filename().string() + " in";
  return Outcome::Failure(FileFailureText(action, shown, reason));
}

}  // namespace zorvane
