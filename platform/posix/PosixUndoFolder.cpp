// SPDX-License-Identifier: MIT
#ifndef _GNU_SOURCE
#define _GNU_SOURCE  // mremap
#endif
#include "platform/posix/PosixUndoFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/posix/PosixStateFolder.h"

namespace batch {
namespace {

// One record file, mapped shared and locked for as long as it is held; or,
// looked at, mapped private: a copy of its own, which holds nothing.
class MappedFile final : public RecordSpace {
 public:
  MappedFile(int fd, std::string path, bool shared = true) : fd_(fd), path_(std::move(path)), shared_(shared) {}
  ~MappedFile() override {
    Unmap();
    if (fd_ >= 0) close(fd_);  // the lock goes with it
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // Maps what the file holds now.
  bool MapAll() {
    struct stat st{};
    if (fstat(fd_, &st) != 0) return false;
    return st.st_size == 0 || Remap(static_cast<std::size_t>(st.st_size));
  }

  char* Data() override { return static_cast<char*>(data_); }
  std::size_t Size() const override { return size_; }
  // The blocks are taken now: a full disk refuses here, never later as a
  // fault on a write to the mapping.
  bool Grow(std::size_t bytes) override {
    if (bytes <= size_) return true;
    if (posix_fallocate(fd_, 0, static_cast<off_t>(bytes)) != 0) return false;
    return Remap(bytes);
  }
  void Trim(std::size_t used) override {
    if (used >= size_ || used == 0) return;
    if (Remap(used)) ftruncate(fd_, static_cast<off_t>(used));
  }
  void Discard() override {
    if (shared_) unlink(path_.c_str());
    Unmap();
  }
  bool InMemory() const override { return !shared_; }

 private:
  bool Remap(std::size_t bytes) {
    void* mapped = data_ == nullptr ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, shared_ ? MAP_SHARED : MAP_PRIVATE, fd_, 0)
                                    : mremap(data_, size_, bytes, MREMAP_MAYMOVE);
    if (mapped == MAP_FAILED) return false;
    data_ = mapped;
    size_ = bytes;
    return true;
  }
  void Unmap() {
    if (data_ != nullptr) munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
  }

  int fd_;
  std::string path_;
  bool shared_;
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

bool EndsWith(std::string_view name, std::string_view end) {
  return name.size() > end.size() && name.substr(name.size() - end.size()) == end;
}

std::unique_ptr<RecordSpace> Mapped(int fd, const std::string& path, bool shared = true) {
  auto file = std::make_unique<MappedFile>(fd, path, shared);
  if (!file->MapAll()) return nullptr;
  return file;
}

// The folder's lock: a file of its own, locked while this lives, that holds
// the last number given to a record.
class FolderLockFile final : public UndoFolder::Lock {
 public:
  explicit FolderLockFile(int fd) : fd_(fd) {}
  ~FolderLockFile() override { close(fd_); }
  FolderLockFile(const FolderLockFile&) = delete;
  FolderLockFile& operator=(const FolderLockFile&) = delete;

  std::uint64_t LastNumber() override {
    std::uint64_t number = 0;
    return pread(fd_, &number, sizeof number, 0) == sizeof number ? number : 0;
  }
  void SetLastNumber(std::uint64_t number) override { pwrite(fd_, &number, sizeof number, 0); }

 private:
  int fd_;
};

// A record file opened for reading and writing, held by a running window
// or not; kept only where it is a regular file of the user's own, not
// deleted since it was listed.
struct OpenedRecord {
  int fd = -1;
  bool held = false;
};
OpenedRecord OpenRecord(const std::string& path) {
  const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st{};
  if (fstat(fd, &st) != 0 || st.st_nlink == 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
    close(fd);
    return {};
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return {-1, true};
  }
  return {fd, false};
}

}  // namespace

std::string PosixUndoFolderPath() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return std::string(state) + "/batch-suffix";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state/batch-suffix";
  return {};
}

bool PosixUndoFolder::MakeFolder() { return MakeStateFolder(path_); }

std::vector<UndoFolder::Listed> PosixUndoFolder::List() {
  std::vector<Listed> listed;
  DIR* dir = path_.empty() ? nullptr : opendir(path_.c_str());
  if (dir == nullptr) return listed;
  while (const dirent* entry = readdir(dir)) {
    struct stat st{};
    if (!EndsWith(entry->d_name, kRecordEnding) || fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode)) {
      continue;
    }
    listed.push_back({entry->d_name, static_cast<std::uint64_t>(st.st_size)});
  }
  closedir(dir);
  return listed;
}

std::unique_ptr<RecordSpace> PosixUndoFolder::Create(const std::string& name) {
  if (!MakeFolder()) return nullptr;
  const std::string path = path_ + "/" + name;
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    unlink(path.c_str());
    return nullptr;
  }
  return Mapped(fd, path);
}

std::unique_ptr<UndoFolder::Lock> PosixUndoFolder::LockFolder() {
  if (!MakeFolder()) return nullptr;
  const int fd = open((path_ + "/records.lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  while (flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      close(fd);
      return nullptr;
    }
  }
  return std::make_unique<FolderLockFile>(fd);
}

UndoFolder::Opened PosixUndoFolder::Claim(const std::string& name) {
  if (path_.empty()) return {};
  const std::string path = path_ + "/" + name;
  const OpenedRecord record = OpenRecord(path);
  if (record.fd < 0) return {nullptr, record.held};
  return {Mapped(record.fd, path)};
}

// The lock is tried and let go at once, under the folder's lock, so that no
// other window ever finds the record held by a look.
UndoFolder::Opened PosixUndoFolder::Look(const std::string& name) {
  if (path_.empty()) return {};
  const std::string path = path_ + "/" + name;
  const OpenedRecord record = OpenRecord(path);
  if (record.fd < 0) return {nullptr, record.held};
  flock(record.fd, LOCK_UN);
  return {Mapped(record.fd, path, false)};
}

std::uint32_t PosixUndoFolder::ProcessNumber() { return static_cast<std::uint32_t>(getpid()); }

std::uint64_t PosixUndoFolder::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1000000000u + static_cast<std::uint64_t>(now.tv_nsec);
}

}  // namespace batch
