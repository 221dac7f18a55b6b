// SPDX-License-Identifier: MIT
#include "platform/win32/Win32UndoFolder.h"

#include <windows.h>
#include <shlobj.h>

#include "platform/win32/Win32StateFolder.h"

namespace batch {
namespace {

// The lock that marks a record as held lies far past any end a record
// reaches, so the record's own bytes are never locked against the mapping.
constexpr DWORD kLockOffsetHigh = 0x40000000;

// The file goes once its last handle is closed.
void MarkForDeletion(HANDLE file) {
  FILE_DISPOSITION_INFO remove{TRUE};
  SetFileInformationByHandle(file, FileDispositionInfo, &remove, sizeof remove);
}

// One record file, mapped and locked for as long as it is held; or, looked
// at, mapped copy-on-write: a copy of its own, which holds nothing.
class MappedFile final : public RecordSpace {
 public:
  explicit MappedFile(HANDLE file, bool shared = true) : file_(file), shared_(shared) {}
  ~MappedFile() override {
    Unmap();
    CloseHandle(file_);  // the lock goes with it
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  bool MapAll() {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file_, &size)) return false;
    return size.QuadPart == 0 || Map(static_cast<std::size_t>(size.QuadPart));
  }

  char* Data() override { return static_cast<char*>(view_); }
  std::size_t Size() const override { return size_; }
  // A mapping larger than the file makes the file that large, and a full
  // disk refuses it here, never later as a fault on a write to the view.
  bool Grow(std::size_t bytes) override {
    if (bytes <= size_) return true;
    const std::size_t before = size_;
    Unmap();
    return Map(bytes) || Map(before);
  }
  void Trim(std::size_t used) override {
    if (used >= size_ || used == 0) return;
    Unmap();
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(used);
    if (SetFilePointerEx(file_, end, nullptr, FILE_BEGIN)) SetEndOfFile(file_);
    MapAll();
  }
  void Discard() override {
    Unmap();
    if (shared_) MarkForDeletion(file_);
  }
  bool InMemory() const override { return !shared_; }

 private:
  bool Map(std::size_t bytes) {
    const auto size = static_cast<unsigned long long>(bytes);
    mapping_ = CreateFileMappingW(file_, nullptr, shared_ ? PAGE_READWRITE : PAGE_WRITECOPY,
                                  static_cast<DWORD>(size >> 32), static_cast<DWORD>(size), nullptr);
    if (mapping_ == nullptr) return false;
    view_ = MapViewOfFile(mapping_, shared_ ? FILE_MAP_WRITE : FILE_MAP_COPY, 0, 0, bytes);
    if (view_ == nullptr) {
      Unmap();
      return false;
    }
    size_ = bytes;
    return true;
  }
  void Unmap() {
    if (view_ != nullptr) UnmapViewOfFile(view_);
    if (mapping_ != nullptr) CloseHandle(mapping_);
    view_ = nullptr;
    mapping_ = nullptr;
    size_ = 0;
  }

  HANDLE file_;
  bool shared_;
  HANDLE mapping_ = nullptr;
  void* view_ = nullptr;
  std::size_t size_ = 0;
};

// Takes the lock that marks a record, or the folder, as held: at once, or
// waiting for it.
bool LockBeyondEnd(HANDLE file, DWORD wait) {
  OVERLAPPED beyondEnd{};
  beyondEnd.OffsetHigh = kLockOffsetHigh;
  return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | wait, 0, 1, 0, &beyondEnd);
}

// A record file, as new or as it is, and whether another process holds it;
// INVALID_HANDLE_VALUE when it cannot be opened or another holds it.
struct OpenedRecord {
  HANDLE file = INVALID_HANDLE_VALUE;
  bool held = false;
};
OpenedRecord OpenRecord(const std::wstring& path, DWORD disposition) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  if (!LockBeyondEnd(file, LOCKFILE_FAIL_IMMEDIATELY)) {
    if (disposition == CREATE_NEW) MarkForDeletion(file);
    CloseHandle(file);
    return {INVALID_HANDLE_VALUE, true};
  }
  return {file, false};
}

std::unique_ptr<RecordSpace> Mapped(HANDLE file, bool shared = true) {
  auto mapped = std::make_unique<MappedFile>(file, shared);
  if (!mapped->MapAll()) return nullptr;
  return mapped;
}

// The folder's lock: a file of its own, locked while this lives, that holds
// the last number given to a record.
class FolderLockFile final : public UndoFolder::Lock {
 public:
  explicit FolderLockFile(HANDLE file) : file_(file) {}
  ~FolderLockFile() override { CloseHandle(file_); }
  FolderLockFile(const FolderLockFile&) = delete;
  FolderLockFile& operator=(const FolderLockFile&) = delete;

  std::uint64_t LastNumber() override {
    std::uint64_t number = 0;
    OVERLAPPED start{};
    DWORD read = 0;
    return ReadFile(file_, &number, sizeof number, &read, &start) && read == sizeof number ? number : 0;
  }
  void SetLastNumber(std::uint64_t number) override {
    OVERLAPPED start{};
    DWORD written = 0;
    WriteFile(file_, &number, sizeof number, &written, &start);
  }

 private:
  HANDLE file_;
};

}  // namespace

std::wstring Win32UndoFolderPath() {
  wchar_t folder[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
  if (length > 0 && length < MAX_PATH) return std::wstring(folder) + L"\\batch-suffix";
  if (SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK) {
    return std::wstring(folder) + L"\\batch-suffix";
  }
  return {};
}

std::wstring Win32UndoFolder::PathOf(const std::string& name) const {
  return path_ + L"\\" + std::wstring(name.begin(), name.end());  // the names are ASCII
}

std::vector<UndoFolder::Listed> Win32UndoFolder::List() {
  std::vector<Listed> listed;
  if (path_.empty()) return listed;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((path_ + L"\\*.undo").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return listed;
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) continue;
    std::string name;
    for (const wchar_t* c = found.cFileName; *c != 0; ++c) {
      if (*c > 0x7F) break;
      name.push_back(static_cast<char>(*c));
    }
    if (name.size() != wcslen(found.cFileName)) continue;  // not one of ours
    listed.push_back({name, (static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return listed;
}

bool Win32UndoFolder::MakeFolder() { return MakeStateFolder(path_); }

std::unique_ptr<UndoFolder::Lock> Win32UndoFolder::LockFolder() {
  if (!MakeFolder()) return nullptr;
  HANDLE file = CreateFileW((path_ + L"\\records.lock").c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  if (!LockBeyondEnd(file, 0)) {
    CloseHandle(file);
    return nullptr;
  }
  return std::make_unique<FolderLockFile>(file);
}

// The file takes the access that its folder passes on: an access list of
// its own that lets the owner alone in is, under Wine, a file of mode 000,
// which can never be deleted once taken back.
std::unique_ptr<RecordSpace> Win32UndoFolder::Create(const std::string& name) {
  if (!MakeFolder()) return nullptr;
  const OpenedRecord record = OpenRecord(PathOf(name), CREATE_NEW);
  return record.file == INVALID_HANDLE_VALUE ? nullptr : Mapped(record.file);
}

UndoFolder::Opened Win32UndoFolder::Claim(const std::string& name) {
  if (path_.empty()) return {};
  const OpenedRecord record = OpenRecord(PathOf(name), OPEN_EXISTING);
  if (record.file == INVALID_HANDLE_VALUE) return {nullptr, record.held};
  return {Mapped(record.file)};
}

// The lock is tried and let go at once, under the folder's lock, so that no
// other window ever finds the record held by a look.
UndoFolder::Opened Win32UndoFolder::Look(const std::string& name) {
  if (path_.empty()) return {};
  const OpenedRecord record = OpenRecord(PathOf(name), OPEN_EXISTING);
  if (record.file == INVALID_HANDLE_VALUE) return {nullptr, record.held};
  OVERLAPPED beyondEnd{};
  beyondEnd.OffsetHigh = kLockOffsetHigh;
  UnlockFileEx(record.file, 0, 1, 0, &beyondEnd);
  return {Mapped(record.file, false)};
}

std::uint32_t Win32UndoFolder::ProcessNumber() { return GetCurrentProcessId(); }

std::uint64_t Win32UndoFolder::Now() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  // FILETIME counts 100 ns steps from 1601; the record holds nanoseconds from 1970.
  constexpr std::uint64_t kFrom1601To1970 = 116444736000000000u;
  return (((static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime) - kFrom1601To1970) * 100;
}

}  // namespace batch
