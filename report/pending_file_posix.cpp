// POSIX: a hidden temporary made with mkostemp beside the target, checked writes, rename.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "report/pending_file.h"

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

struct PendingFile::Platform {
  std::filesystem::path target;
  std::filesystem::path shownName;  // the target as messages name it
  std::filesystem::path temporary;
  int descriptor = -1;
  bool published = false;

  Outcome Failure(std::string_view action, int error) const {
    return Outcome::Failure(FileFailureText(action, shownName, std::strerror(error)));
  }
  void CloseAndRemove() {
    if (descriptor >= 0) {
      ::close(descriptor);
      descriptor = -1;
    }
    if (!temporary.empty()) {
      ::unlink(temporary.c_str());
      temporary.clear();
    }
  }
};

PendingFile::PendingFile(const std::filesystem::path& target)
    : platform_(std::make_unique<Platform>()) {
  platform_->target = target;
  platform_->shownName = target.lexically_normal();
  const std::string pattern = TemporaryPattern(target).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  platform_->descriptor = ::mkostemp(name.data(), O_CLOEXEC);
  if (platform_->descriptor < 0) {
    status_ = platform_->Failure("create", errno);
    return;
  }
  platform_->temporary = name.data();
  if (::fchmod(platform_->descriptor, FreshFileMode()) != 0) {
    status_ = platform_->Failure("create", errno);
  }
}

PendingFile::~PendingFile() {
  if (!platform_->published) platform_->CloseAndRemove();
}

void PendingFile::Reserve(std::uint64_t /*bytes*/) {}

void PendingFile::Write(const char* data, std::size_t size) {
  if (!status_.Ok) return;
  if (const int error = WriteAll(platform_->descriptor, data, size); error != 0) {
    status_ = platform_->Failure("write", error);
  }
}

Outcome PendingFile::Publish() {
  if (status_.Ok) {
    // fsync is left out on purpose: the rename already keeps the old report until the new
    // one is complete, and ext4 orders a replacing rename after the data by default.
    const int descriptor = platform_->descriptor;
    platform_->descriptor = -1;
    if (::close(descriptor) != 0) {
      status_ = platform_->Failure("write", errno);
    } else if (::rename(platform_->temporary.c_str(), platform_->target.c_str()) != 0) {
      status_ = platform_->Failure("replace", errno);
    } else {
      platform_->published = true;
      return status_;
    }
  }
  platform_->CloseAndRemove();
  return status_;
}

}  // namespace zorvane
