// Windows: a hidden temporary beside the target, marked delete-on-close until it is complete,
// checked writes, then MoveFileExW over the old report.
#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/wide_text.h"
#include "report/pending_file.h"
#include "report/room_text.h"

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

// A hidden name beside the target, so the final move stays within one volume.
std::filesystem::path TemporaryName(const std::filesystem::path& target, unsigned attempt) {
  const std::uint64_t tag = (std::uint64_t{::GetCurrentProcessId()} << 32) ^ ::GetTickCount64() ^
                            (std::uint64_t{attempt} * 0x9E3779B97F4A7C15u);
  std::wstring name = L".";
  name.append(target.filename().wstring()).append(L".");
  for (int shift = 60; shift >= 0; shift -= 4) {
    name.push_back(L"0123456789abcdef"[(tag >> shift) & 0xF]);
  }
  return target.parent_path() / name;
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
  Outcome Create();
};

Outcome PendingFile::Platform::Create() {
  const DWORD old = ::GetFileAttributesW(target.c_str());
  replacesOldFile = old != INVALID_FILE_ATTRIBUTES;
  if (replacesOldFile) {
    // No report could take the name of a folder: say so before writing.
    if ((old & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      return NameTakenFailure(shownName, NameTakenBy::Folder);
    }
    if ((old & FILE_ATTRIBUTE_DEVICE) != 0) return NameTakenFailure(shownName, NameTakenBy::Device);
    // A report the user made read-only stays as it is, as a plain write would fail.
    if ((old & FILE_ATTRIBUTE_READONLY) != 0) return Failure("write", ERROR_ACCESS_DENIED);
    // What a user sets on a report; a link's own flags do not pass to a file.
    const DWORD kept = old & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                              FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    if (kept != 0) attributes = kept;
  }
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

Outcome PendingFile::Publish() {
  if (!status_.Ok) {
    platform_->Close();
    return status_;
  }
  Platform& p = *platform_;
  FILE_BASIC_INFO basic{};
  if (::GetFileInformationByHandleEx(p.file, FileBasicInfo, &basic, sizeof(basic)) != 0) {
    basic.FileAttributes = p.attributes;
    ::SetFileInformationByHandle(p.file, FileBasicInfo, &basic, sizeof(basic));
  }
  // A file about to be deleted can be neither renamed nor opened: unmark it first.
  if (!SetDeleteOnClose(p.file, false)) {
    status_ = p.Failure("write", ::GetLastError());
    p.Close();
    return status_;
  }
  p.Close();
  if (::MoveFileExW(p.temporary.c_str(), p.target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
    status_ = p.Failure("replace", ::GetLastError());
    ::DeleteFileW(p.temporary.c_str());
    return status_;
  }
  return status_;
}

}  // namespace zorvane
