// SPDX-License-Identifier: MIT
#ifndef _GNU_SOURCE
#define _GNU_SOURCE  // renameat2, statx
#endif
#include "platform/posix/NoReplaceMove.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/posix/EntryIdentity.h"

#ifndef STATX_MNT_ID_UNIQUE
#define STATX_MNT_ID_UNIQUE 0x4000U  // Linux 6.8: mount ids that are never reused
#endif

namespace batch {

MoveRoute MoveRoutes::For(const Mount& mount) const {
  for (const auto& [known, route] : learned_)
    if (known == mount) return route;
  return first_;
}

void MoveRoutes::Learn(const Mount& mount, MoveRoute route) {
  for (auto& [known, learned] : learned_) {
    if (known == mount) {
      learned = std::max(learned, route);
      return;
    }
  }
  learned_.emplace_back(mount, std::max(first_, route));
}

namespace {

struct Source {
  bool folder;
  MoveRoutes::Mount mount;
};

std::optional<Source> Look(const char* path) {
  struct statx status;
  if (statx(AT_FDCWD, path, AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MNT_ID | STATX_MNT_ID_UNIQUE,
            &status) != 0)
    return std::nullopt;
  const std::uint64_t id =
      (status.stx_mask & (STATX_MNT_ID | STATX_MNT_ID_UNIQUE)) != 0 ? status.stx_mnt_id : 0;
  return Source{S_ISDIR(status.stx_mode), {makedev(status.stx_dev_major, status.stx_dev_minor), id}};
}

bool SameEntry(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int ErrorOf(bool done) { return done ? 0 : errno; }

// The file system does not take the call at all, whatever the paths.
bool Refused(int error) { return error == EINVAL || error == ENOSYS; }
bool LinksRefused(int error) { return error == EPERM || error == ENOSYS || error == EOPNOTSUPP; }

int LinkThenUnlink(const char* from, const char* to) {
  if (link(from, to) != 0) return errno;
  if (unlink(from) == 0) return 0;
  const int error = errno;
  unlink(to);  // leave the one name the file had
  return error;
}

// rename() replaces only an empty folder: whatever appears inside the claim
// makes the move fail, and nothing is lost.
int MoveFolderOntoClaim(const char* from, const char* to) {
  if (mkdir(to, 0700) != 0) return errno;
  if (rename(from, to) == 0) return 0;
  const int error = errno;
  rmdir(to);  // only while it is empty
  return error;
}

bool StillOurEmptyClaim(const char* path, const struct stat& claim) {
  struct stat now;
  return lstat(path, &now) == 0 && SameEntry(now, claim) && S_ISREG(now.st_mode) && now.st_size == 0;
}

// The claim keeps every program that creates names out of the target. What
// remains is a program that opens the claimed name as an existing file and
// writes into it (or puts an empty file of its own in its place) between
// the check and the move: that is lost. These file systems have no call
// that moves only onto a given entry, so a check must come before the move;
// making it the very last call leaves one call's gap, the narrowest there is.
// mknod makes the empty file as open(O_CREAT | O_EXCL) would, without the
// open and close that cost two more round trips through FUSE.
int MoveFileOntoClaim(const char* from, const char* to) {
  if (mknod(to, S_IFREG | 0600, 0) != 0) return errno;
  struct stat claim;
  if (lstat(to, &claim) != 0 || !S_ISREG(claim.st_mode) || claim.st_size != 0)
    return EEXIST;  // someone else's now: left alone
  if (rename(from, to) == 0) return 0;
  const int error = errno;
  if (StillOurEmptyClaim(to, claim)) unlink(to);
  return error;
}

// Every route after the kernel's own, as far as `route` allows.
int MoveByFallback(const char* from, const char* to, const Source& source, MoveRoute route,
                   MoveRoutes& routes) {
  if (source.folder) return MoveFolderOntoClaim(from, to);  // folders cannot be linked
  if (route == MoveRoute::LinkAndUnlink) {
    const int error = LinkThenUnlink(from, to);
    if (!LinksRefused(error)) return error;
    routes.Learn(source.mount, MoveRoute::ClaimedName);
  }
  return MoveFileOntoClaim(from, to);
}

int MoveOnce(const char* from, const char* to, MoveRoutes& routes) {
  std::optional<Source> source;
  // The mount is asked for only once some file system has refused a route.
  if (!routes.Untouched() && !(source = Look(from))) return errno;
  if (source && routes.For(source->mount) != MoveRoute::NoReplaceRename)
    return MoveByFallback(from, to, *source, routes.For(source->mount), routes);

  const int error = ErrorOf(renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0);
  if (!Refused(error)) return error;
  if (!source && !(source = Look(from))) return errno;
  const int fallback = MoveByFallback(from, to, *source, MoveRoute::LinkAndUnlink, routes);
  // EINVAL also means "a folder into itself"; only a plain move that worked
  // shows that it was the flag the file system did not take.
  if (fallback == 0) routes.Learn(source->mount, MoveRoute::LinkAndUnlink);
  return fallback;
}

// Where `from` stands between the two steps of a move: its own name with a
// tail that says whose it is, so that a move cut short by a kill that cannot
// be caught leaves a file that its owner still recognises. A long name is
// cut to fit the 255 bytes of a name, never inside a UTF-8 character.
std::string StandInName(const char* from, int attempt) {
  constexpr std::size_t kLongestName = 255;
  const std::string source = from;
  const auto slash = source.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::string tail = ".batch-suffix-" + std::to_string(attempt);
  std::size_t kept = std::min(source.size() - nameStart, kLongestName - tail.size());
  while (kept > 0 && nameStart + kept < source.size() &&
         (static_cast<unsigned char>(source[nameStart + kept]) & 0xC0) == 0x80)
    --kept;
  return source.substr(0, nameStart + kept) + tail;
}

// Both steps never replace; when the second fails, the entry goes back to
// its own name.
int MoveThroughFreeName(const char* from, const char* to, MoveRoutes& routes) {
  constexpr int kAttempts = 100;
  std::string standIn;
  int error = EEXIST;
  for (int attempt = 0; attempt < kAttempts && error == EEXIST; ++attempt) {
    standIn = StandInName(from, attempt);
    error = MoveOnce(from, standIn.c_str(), routes);
  }
  if (error != 0) return error;
  error = MoveOnce(standIn.c_str(), to, routes);
  if (error != 0) MoveOnce(standIn.c_str(), from, routes);
  return error;
}

}  // namespace

int MoveWithoutReplace(const char* from, const char* to, MoveRoutes& routes) {
  const int error = MoveOnce(from, to, routes);
  if (error == EEXIST && NamesOfOneEntry(from, to)) return MoveThroughFreeName(from, to, routes);
  return error;
}

}  // namespace batch
