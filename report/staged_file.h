// A file written in full under a temporary name beside its target, then renamed over it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "report/report_file.h"

namespace zorvane {

// Text goes into one large buffer that is written in big blocks, so memory stays flat
// however long the file grows. A failure is remembered and reported by Commit; later
// appends are dropped. Until Commit succeeds the target is left untouched, and a staged
// file that is not committed removes its temporary file.
class StagedFile {
 public:
  static constexpr std::size_t kBufferBytes = std::size_t{1} << 20;

  explicit StagedFile(const std::filesystem::path& target);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // True once something has failed; Commit then reports why.
  bool Failed() const { return !error_.empty(); }

  void Append(std::string_view text);

  // Room for up to `bytes` (at most kBufferBytes) characters; hand the end of what was
  // written to Release.
  char* Claim(std::size_t bytes);
  void Release(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

  // Writes what is left, closes the file and renames it over the target.
  WriteResult Commit();

 private:
  void Flush();
  void Fail(std::string_view action, int error);
  void CloseAndRemove();

  std::string shownName_;  // the target as messages name it
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int descriptor_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  std::string error_;
  bool committed_ = false;
};

}  // namespace zorvane
