// The staged file's buffer; the platform's PendingFile does the file system work.
#include "report/staged_file.h"

#include <cstring>

#include "report/path_text.h"

namespace zorvane {

StagedFile::StagedFile(const std::filesystem::path& target)
    : file_(target), buffer_(new char[kBufferBytes]) {}

void StagedFile::Append(std::string_view text) {
  while (!text.empty()) {
    const std::size_t room = kBufferBytes - used_;
    const std::size_t part = text.size() < room ? text.size() : room;
    std::memcpy(buffer_.get() + used_, text.data(), part);
    used_ += part;
    text.remove_prefix(part);
    if (used_ == kBufferBytes) {
      Flush();
    }
  }
}

char* StagedFile::Claim(std::size_t bytes) {
  if (kBufferBytes - used_ < bytes) {
    Flush();
  }
  return buffer_.get() + used_;
}

Outcome StagedFile::Commit() {
  Flush();
  return file_.Publish();
}

void StagedFile::Flush() {
  // After a failure the file writes nothing; the rest is dropped.
  if (used_ > 0) file_.Write(buffer_.get(), used_);
  used_ = 0;
}

std::string FileFailureText(std::string_view action, const std::filesystem::path& file,
                            std::string_view reason) {
  std::string text;
  // Built with append: chains of string operator+ trip a false -Wrestrict in GCC 12 at -O3.
  text.append("Could not ").append(action).append(" ").append(Utf8PathText(file));
  text.append(": ").append(reason);
  return text;
}

}  // namespace zorvane
