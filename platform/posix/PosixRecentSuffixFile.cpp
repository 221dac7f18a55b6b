// SPDX-License-Identifier: MIT
#include "platform/posix/PosixRecentSuffixFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace batch {
namespace {

constexpr const char* kFileName = "/recent-suffixes";
// Far more than a list of ten suffixes takes: a larger file is none of ours.
constexpr off_t kLargestFile = 4096;

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> PosixRecentSuffixFile::Read() {
  if (folder_.empty()) return std::nullopt;
  const int fd = open((folder_ + kFileName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st{};
  std::string bytes;
  // Not a file, not the user's own, or too large: read as a damaged list.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && st.st_size <= kLargestFile) {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    const ssize_t got = read(fd, bytes.data(), bytes.size());
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  }
  close(fd);
  return bytes;
}

bool PosixRecentSuffixFile::Write(std::string_view bytes) {
  if (folder_.empty()) return false;
  const std::string path = folder_ + kFileName;
  const std::string fresh = path + ".new-" + std::to_string(getpid());
  unlink(fresh.c_str());  // left by an earlier process of the same number
  const int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes) && fdatasync(fd) == 0;
  close(fd);
  if (written && rename(fresh.c_str(), path.c_str()) == 0) return true;
  unlink(fresh.c_str());
  return false;
}

}  // namespace batch
