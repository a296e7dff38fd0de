// POSIX implementation of the staged file: mkstemp, write loops, close and rename.
#include "report/staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zorvane {
namespace {

// The mode a plain open(O_CREAT, 0666) would give, instead of mkstemp's private 0600.
// Reading the umask means setting it; the program writes reports from one thread only.
mode_t FreshFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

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

// A hidden name beside the target, so the final rename stays within one file system.
std::filesystem::path TemporaryPattern(const std::filesystem::path& target) {
  std::string name = ".";
  name.append(target.filename().string()).append(".XXXXXX");
  return target.parent_path() / name;
}

}  // namespace

StagedFile::StagedFile(const std::filesystem::path& target)
    : shownName_(target.lexically_normal().string()),
      target_(target),
      buffer_(new char[kBufferBytes]) {
  const std::string pattern = TemporaryPattern(target).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  descriptor_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (descriptor_ < 0) {
    Fail("create", errno);
    return;
  }
  temporary_ = name.data();
  if (::fchmod(descriptor_, FreshFileMode()) != 0) {
    Fail("create", errno);
  }
}

StagedFile::~StagedFile() {
  if (!committed_) {
    CloseAndRemove();
  }
}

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

WriteResult StagedFile::Commit() {
  Flush();
  if (error_.empty()) {
    // fsync is left out on purpose: the rename already keeps the old report until the new
    // one is complete, and ext4 orders a replacing rename after the data by default.
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0) {
      Fail("write", errno);
    } else if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
      Fail("replace", errno);
    } else {
      committed_ = true;
      return {};
    }
  }
  CloseAndRemove();
  return {false, error_};
}

void StagedFile::Flush() {
  if (error_.empty() && used_ > 0) {
    if (const int error = WriteAll(descriptor_, buffer_.get(), used_); error != 0) {
      Fail("write", error);
    }
  }
  used_ = 0;  // after a failure the rest is dropped unwritten
}

void StagedFile::Fail(std::string_view action, int error) {
  if (error_.empty()) {
    // Built with append: chains of string operator+ trip a false -Wrestrict in GCC 12 at -O3.
    error_.append("Could not ").append(action).append(" ").append(shownName_).append(": ");
    error_.append(std::strerror(error));
  }
}

void StagedFile::CloseAndRemove() {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
    descriptor_ = -1;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

}  // namespace zorvane
