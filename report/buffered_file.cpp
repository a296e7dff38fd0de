// The buffered file's buffer; the platform's PendingFile does the file system work.
#include "report/buffered_file.h"

#include <cstring>

namespace zorvane {

BufferedFile::BufferedFile(const std::filesystem::path& target)
    : file_(target), buffer_(new char[kBufferBytes]) {}

void BufferedFile::Append(std::string_view text) {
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

char* BufferedFile::Claim(std::size_t bytes) {
  if (kBufferBytes - used_ < bytes) {
    Flush();
  }
  return buffer_.get() + used_;
}

Outcome BufferedFile::Commit() {
  Flush();
  return file_.Publish();
}

void BufferedFile::Flush() {
  // After a failure the file writes nothing; the rest is dropped.
  if (used_ > 0) file_.Write(buffer_.get(), used_);
  used_ = 0;
}

}  // namespace zorvane
