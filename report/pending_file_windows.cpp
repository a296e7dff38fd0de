// Windows: a hidden temporary beside the target, held without sharing and marked
// delete-on-close until it is complete, checked writes, then renamed over the old report.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/wide_text.h"
#include "report/pending_file.h"
#include "report/room_text.h"
#include "report/temporary_names_windows.h"

namespace zorvane {
namespace {

// The file a link named `target` leads to, so the link stays a link; `target` itself when it
// does not exist yet or the system cannot tell.
std::filesystem::path FinalPath(const std::filesystem::path& target) {
  const HANDLE file = ::CreateFileW(target.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return target;
  std::wstring final(MAX_PATH, L'\0');
  DWORD length =
      ::GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()), 0);
  if (length >= final.size()) {
    final.resize(length);
    length = ::GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()), 0);
  }
  ::CloseHandle(file);
  if (length == 0 || length >= final.size()) return target;
  final.resize(length);
  return final;
}

// The folder from the root, or as given when the system cannot tell.
std::filesystem::path AbsoluteFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(folder, error);
  return error ? folder : absolute;
}

bool SetDeleteOnClose(HANDLE file, bool remove) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = remove ? TRUE : FALSE;
  return ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                      sizeof(disposition)) != 0;
}

// Renames the open `file` to `target`, replacing what is there. Its handle stays open all the
// while, so another report's clean-up can never take the file away in between.
bool RenameOver(HANDLE file, const std::filesystem::path& target) {
  const std::wstring& name = target.native();
  const std::size_t nameBytes = name.size() * sizeof(wchar_t);
  // The name runs on past the structure's end.
  std::vector<std::byte> block(sizeof(FILE_RENAME_INFO) + nameBytes);
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(block.data());
  rename->ReplaceIfExists = TRUE;
  rename->RootDirectory = nullptr;
  rename->FileNameLength = static_cast<DWORD>(nameBytes);
  std::memcpy(block.data() + offsetof(FILE_RENAME_INFO, FileName), name.data(), nameBytes);
  return ::SetFileInformationByHandle(file, FileRenameInfo, rename,
                                      static_cast<DWORD>(block.size())) != 0;
}

// Whether another program holds `file` open in a way that keeps an opening with `share` out:
// with every kind of sharing, one that shares no deletion; with none, any at all.
bool HeldElsewhere(const std::filesystem::path& file, DWORD share) {
  const HANDLE probe =
      ::CreateFileW(file.c_str(), DELETE, share, nullptr, OPEN_EXISTING, 0, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_SHARING_VIOLATION;
  ::CloseHandle(probe);
  return false;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

struct PendingFile::Platform {
  std::filesystem::path target;     // the file to replace, links followed
  std::filesystem::path shownName;  // the target as messages name it
  std::filesystem::path temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  DWORD attributes = FILE_ATTRIBUTE_NORMAL;  // what the new report will carry
  bool replacesOldFile = false;

  Outcome Failure(std::string_view action, DWORD error) const {
    return Outcome::Failure(FileFailureText(action, shownName, SystemReasonText(error)));
  }
  // Unless unmarked, closing the handle is enough: the system deletes the temporary.
  void Close() {
    if (file != INVALID_HANDLE_VALUE) {
      ::CloseHandle(file);
      file = INVALID_HANDLE_VALUE;
    }
  }
  Outcome CheckOld(DWORD old);
  Outcome Create();
  Outcome Rename();
};

// Refuses, before anything is written, an old report the new one could not replace.
Outcome PendingFile::Platform::CheckOld(DWORD old) {
  if ((old & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return NameTakenFailure(shownName, NameTakenBy::Folder);
  }
  if ((old & FILE_ATTRIBUTE_DEVICE) != 0) return NameTakenFailure(shownName, NameTakenBy::Device);
  // A report the user made read-only stays as it is, as a plain write would fail.
  if ((old & FILE_ATTRIBUTE_READONLY) != 0) return Failure("write", ERROR_ACCESS_DENIED);
  if (HeldElsewhere(target, kShareAll)) return FileInUseFailure(shownName);
  // What a user sets on a report; a link's own flags do not pass to a file.
  const DWORD kept = old & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
  if (kept != 0) attributes = kept;
  return {};
}

Outcome PendingFile::Platform::Create() {
  const DWORD old = ::GetFileAttributesW(target.c_str());
  replacesOldFile = old != INVALID_FILE_ATTRIBUTES;
  if (replacesOldFile) {
    if (Outcome checked = CheckOld(old); !checked.Ok) return checked;
  }
  RemoveDeadTemporaries(target);
  // Shared with no one: the clean-up of a report written meanwhile cannot delete it.
  for (unsigned attempt = 0;; ++attempt) {
    temporary = TemporaryName(target, attempt);
    file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file != INVALID_HANDLE_VALUE) break;
    const DWORD error = ::GetLastError();
    if (error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND) {
      temporary.clear();
      const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
      return MissingFolderFailure(target, AbsoluteFolder(folder),
                                  SystemReasonText(ERROR_PATH_NOT_FOUND));
    }
    if (error != ERROR_FILE_EXISTS || attempt == 16) {
      temporary.clear();
      return Failure("create", error);
    }
  }
  // From here on a killed writer leaves nothing behind.
  if (!SetDeleteOnClose(file, true)) {
    const DWORD error = ::GetLastError();
    Close();
    ::DeleteFileW(temporary.c_str());
    temporary.clear();
    return Failure("create", error);
  }
  return {};
}

PendingFile::PendingFile(const std::filesystem::path& target)
    : platform_(std::make_unique<Platform>()) {
  platform_->target = FinalPath(target);
  platform_->shownName = target.lexically_normal();
  status_ = platform_->Create();
}

// After a successful Publish the handle is closed already.
PendingFile::~PendingFile() { platform_->Close(); }

void PendingFile::Reserve(std::uint64_t bytes) {
  if (!status_.Ok) return;
  ULARGE_INTEGER available{};
  const std::filesystem::path folder = platform_->temporary.parent_path();
  if (::GetDiskFreeSpaceExW(folder.empty() ? L"." : folder.c_str(), &available, nullptr, nullptr) ==
          0 ||
      available.QuadPart >= bytes) {
    return;  // without an answer, the writes themselves will tell
  }
  status_ = Outcome::Failure(FileFailureText(
      "write", platform_->shownName,
      SystemReasonText(ERROR_DISK_FULL) + NeededRoomText(bytes, platform_->replacesOldFile)));
}

void PendingFile::Write(const char* data, std::size_t size) {
  while (status_.Ok && size > 0) {
    const DWORD part = size < 0x40000000 ? static_cast<DWORD>(size) : 0x40000000;
    DWORD written = 0;
    if (::WriteFile(platform_->file, data, part, &written, nullptr) == 0) {
      status_ = platform_->Failure("write", ::GetLastError());
    } else if (written == 0) {
      status_ = platform_->Failure("write", ERROR_WRITE_FAULT);  // no progress: do not spin
    }
    data += written;
    size -= written;
  }
}

// Unmarked for deletion, renamed over the old report while still held, then closed; on a
// failure it is marked again, so closing the handle removes it.
Outcome PendingFile::Platform::Rename() {
  FILE_BASIC_INFO basic{};
  if (::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof(basic)) != 0) {
    basic.FileAttributes = attributes;
    ::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof(basic));
  }
  // A file about to be deleted cannot be renamed.
  if (!SetDeleteOnClose(file, false)) return Failure("write", ::GetLastError());
  if (RenameOver(file, target)) return {};
  const DWORD error = ::GetLastError();
  if (!SetDeleteOnClose(file, true)) {
    Close();
    ::DeleteFileW(temporary.c_str());
  }
  // Windows refuses to replace a file that is open anywhere, saying only "Access is denied".
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
      (error == ERROR_ACCESS_DENIED && HeldElsewhere(target, 0))) {
    return FileInUseFailure(shownName);
  }
  return Failure("replace", error);
}

Outcome PendingFile::Publish() {
  if (status_.Ok) status_ = platform_->Rename();
  platform_->Close();
  return status_;
}

}  // namespace zorvane
