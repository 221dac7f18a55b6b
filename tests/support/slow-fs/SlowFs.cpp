// SPDX-License-Identifier: MIT
// slow-fs BACKING DELAY_MS MOUNTPOINT
// Shows the folder BACKING at MOUNTPOINT through FUSE, unchanged but for one
// thing: each rename waits DELAY_MS before it is made. A drop of N files
// there lasts at least N * DELAY_MS however fast the machine, so a test can
// watch a drop while it runs without betting on the machine's speed. Stays
// in the foreground until the mount is taken away.
#define FUSE_USE_VERSION 31
#include <dirent.h>
#include <fcntl.h>
#include <fuse3/fuse.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

int backing = -1;
std::chrono::milliseconds renameDelay{0};

// A FUSE path ("/", "/a/b") as a path below the backing folder.
std::string Below(const char* path) { return path[1] == '\0' ? "." : path + 1; }
int Outcome(int result) { return result == -1 ? -errno : 0; }

int GetAttr(const char* path, struct stat* status, fuse_file_info* file) {
  if (file != nullptr) return Outcome(fstat(static_cast<int>(file->fh), status));
  return Outcome(fstatat(backing, Below(path).c_str(), status, AT_SYMLINK_NOFOLLOW));
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags) {
  const int fd = openat(backing, Below(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd == -1) return -errno;
  DIR* folder = fdopendir(fd);
  if (folder == nullptr) {
    close(fd);
    return -errno;
  }
  while (const dirent* entry = readdir(folder)) {
    struct stat status {};
    status.st_ino = entry->d_ino;
    status.st_mode = DTTOIF(entry->d_type);
    if (fill(buffer, entry->d_name, &status, 0, fuse_fill_dir_flags{}) != 0) break;
  }
  closedir(folder);
  return 0;
}

int MakeFolder(const char* path, mode_t mode) { return Outcome(mkdirat(backing, Below(path).c_str(), mode)); }
int RemoveFile(const char* path) { return Outcome(unlinkat(backing, Below(path).c_str(), 0)); }
int RemoveFolder(const char* path) { return Outcome(unlinkat(backing, Below(path).c_str(), AT_REMOVEDIR)); }

int Rename(const char* from, const char* to, unsigned int flags) {
  std::this_thread::sleep_for(renameDelay);
  return Outcome(renameat2(backing, Below(from).c_str(), backing, Below(to).c_str(), flags));
}

int Create(const char* path, mode_t mode, fuse_file_info* file) {
  const int fd = openat(backing, Below(path).c_str(), file->flags | O_CREAT, mode);
  if (fd == -1) return -errno;
  file->fh = static_cast<uint64_t>(fd);
  return 0;
}

int Open(const char* path, fuse_file_info* file) {
  const int fd = openat(backing, Below(path).c_str(), file->flags);
  if (fd == -1) return -errno;
  file->fh = static_cast<uint64_t>(fd);
  return 0;
}

int Read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file) {
  const ssize_t count = pread(static_cast<int>(file->fh), buffer, size, offset);
  return count == -1 ? -errno : static_cast<int>(count);
}

int Write(const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* file) {
  const ssize_t count = pwrite(static_cast<int>(file->fh), buffer, size, offset);
  return count == -1 ? -errno : static_cast<int>(count);
}

int Release(const char*, fuse_file_info* file) { return Outcome(close(static_cast<int>(file->fh))); }
int Sync(const char*, int, fuse_file_info* file) { return Outcome(fsync(static_cast<int>(file->fh))); }

int Truncate(const char* path, off_t size, fuse_file_info* file) {
  if (file != nullptr) return Outcome(ftruncate(static_cast<int>(file->fh), size));
  const int fd = openat(backing, Below(path).c_str(), O_WRONLY);
  if (fd == -1) return -errno;
  const int result = Outcome(ftruncate(fd, size));
  close(fd);
  return result;
}

int SetTimes(const char* path, const timespec times[2], fuse_file_info* file) {
  if (file != nullptr) return Outcome(futimens(static_cast<int>(file->fh), times));
  return Outcome(utimensat(backing, Below(path).c_str(), times, AT_SYMLINK_NOFOLLOW));
}

int ChangeMode(const char* path, mode_t mode, fuse_file_info*) {
  return Outcome(fchmodat(backing, Below(path).c_str(), mode, 0));
}

int FileSystemStatus(const char*, struct statvfs* status) { return Outcome(fstatvfs(backing, status)); }

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s BACKING DELAY_MS MOUNTPOINT\n", argv[0]);
    return 2;
  }
  backing = open(argv[1], O_RDONLY | O_DIRECTORY);
  if (backing == -1) {
    std::perror(argv[1]);
    return 1;
  }
  renameDelay = std::chrono::milliseconds(std::atoi(argv[2]));

  fuse_operations operations{};
  operations.getattr = GetAttr;
  operations.readdir = ReadDir;
  operations.mkdir = MakeFolder;
  operations.unlink = RemoveFile;
  operations.rmdir = RemoveFolder;
  operations.rename = Rename;
  operations.create = Create;
  operations.open = Open;
  operations.read = Read;
  operations.write = Write;
  operations.release = Release;
  operations.fsync = Sync;
  operations.truncate = Truncate;
  operations.utimens = SetTimes;
  operations.chmod = ChangeMode;
  operations.statfs = FileSystemStatus;
  char foreground[] = "-f";
  char* fuseArguments[] = {argv[0], foreground, argv[3], nullptr};
  return fuse_main(3, fuseArguments, &operations, nullptr);
}
