// The report's writer: its text gathered in one large buffer and handed to a PendingFile in big
// blocks. It does no file system work of its own: PendingFile (pending_file.h) keeps the temporary
// file beside the target and puts it in the target's place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/outcome.h"
#include "report/pending_file.h"

namespace zorvane {

// Text goes into one large buffer that is written in big blocks, so memory stays flat
// however long the file grows. A failure is remembered and reported by Commit; later
// appends are dropped. Until Commit succeeds the target is left untouched, and a buffered
// file that is not committed leaves nothing behind.
class BufferedFile {
 public:
  static constexpr std::size_t kBufferBytes = std::size_t{1} << 20;

  explicit BufferedFile(const std::filesystem::path& target);
  BufferedFile(const BufferedFile&) = delete;
  BufferedFile& operator=(const BufferedFile&) = delete;

  // True once something has failed; Commit then reports why.
  bool Failed() const { return !file_.Status().Ok; }

  // How many bytes the file will hold in all, so that a disk without room fails at once.
  void Reserve(std::uint64_t bytes) { file_.Reserve(bytes); }

  void Append(std::string_view text);

  // Room for up to `bytes` (at most kBufferBytes) characters; hand the end of what was
  // written to Release.
  char* Claim(std::size_t bytes);
  void Release(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

  // Writes what is left and puts the file in the target's place.
  Outcome Commit();

 private:
  void Flush();

  PendingFile file_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

}  // namespace zorvane
