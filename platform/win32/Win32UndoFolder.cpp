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

// One record file, mapped and locked for as long as it is held.
class MappedFile final : public RecordSpace {
 public:
  explicit MappedFile(HANDLE file) : file_(file) {}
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
    FILE_DISPOSITION_INFO remove{TRUE};
    SetFileInformationByHandle(file_, FileDispositionInfo, &remove, sizeof remove);
  }
  bool InMemory() const override { return false; }

 private:
  bool Map(std::size_t bytes) {
    const auto size = static_cast<unsigned long long>(bytes);
    mapping_ = CreateFileMappingW(file_, nullptr, PAGE_READWRITE, static_cast<DWORD>(size >> 32),
                                  static_cast<DWORD>(size), nullptr);
    if (mapping_ == nullptr) return false;
    view_ = MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, bytes);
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
  HANDLE mapping_ = nullptr;
  void* view_ = nullptr;
  std::size_t size_ = 0;
};

// Opens a record, as new or as it is, locked for this process; null when
// it cannot be opened or another holds it.
std::unique_ptr<RecordSpace> OpenHeld(const std::wstring& path, DWORD disposition, SECURITY_ATTRIBUTES* security) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, security, disposition,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  OVERLAPPED beyondEnd{};
  beyondEnd.OffsetHigh = kLockOffsetHigh;
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &beyondEnd)) {
    if (disposition == CREATE_NEW) {
      FILE_DISPOSITION_INFO remove{TRUE};
      SetFileInformationByHandle(file, FileDispositionInfo, &remove, sizeof remove);
    }
    CloseHandle(file);
    return nullptr;
  }
  auto held = std::make_unique<MappedFile>(file);
  if (!held->MapAll()) return nullptr;
  return held;
}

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

std::unique_ptr<RecordSpace> Win32UndoFolder::Create(const std::string& name) {
  if (path_.empty()) return nullptr;
  if (!MakeStateFolder(path_)) return nullptr;
  UserOnlyAccess access;
  return OpenHeld(PathOf(name), CREATE_NEW, access.Attributes());
}

std::unique_ptr<RecordSpace> Win32UndoFolder::Claim(const std::string& name) {
  if (path_.empty()) return nullptr;
  return OpenHeld(PathOf(name), OPEN_EXISTING, nullptr);
}

std::uint32_t Win32UndoFolder::ProcessNumber() { return GetCurrentProcessId(); }

std::uint64_t Win32UndoFolder::Now() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return ((static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime) * 100;
}

}  // namespace batch
