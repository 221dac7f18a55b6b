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

#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/posix/PosixStateFolder.h"

namespace batch {
namespace {

// One record file, mapped shared and locked for as long as it is held.
class MappedFile final : public RecordSpace {
 public:
  MappedFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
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
    unlink(path_.c_str());
    Unmap();
  }
  bool InMemory() const override { return false; }

 private:
  bool Remap(std::size_t bytes) {
    void* mapped = data_ == nullptr ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0)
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
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

bool EndsWith(std::string_view name, std::string_view end) {
  return name.size() > end.size() && name.substr(name.size() - end.size()) == end;
}

std::unique_ptr<RecordSpace> Held(int fd, const std::string& path) {
  auto file = std::make_unique<MappedFile>(fd, path);
  if (!file->MapAll()) return nullptr;
  return file;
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
  return Held(fd, path);
}

std::unique_ptr<RecordSpace> PosixUndoFolder::Claim(const std::string& name) {
  if (path_.empty()) return nullptr;
  const std::string path = path_ + "/" + name;
  const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st{};
  // Held by a running window, deleted since it was listed, or not the
  // user's own: not to be read.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &st) != 0 || st.st_nlink == 0 || !S_ISREG(st.st_mode) ||
      st.st_uid != geteuid()) {
    close(fd);
    return nullptr;
  }
  return Held(fd, path);
}

std::uint32_t PosixUndoFolder::ProcessNumber() { return static_cast<std::uint32_t>(getpid()); }

std::uint64_t PosixUndoFolder::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1000000000u + static_cast<std::uint64_t>(now.tv_nsec);
}

}  // namespace batch
