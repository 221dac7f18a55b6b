#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole test suite on a machine that has never seen it: a fresh Debian
# root made by mmdebstrap from this machine's own apt sources, given the
# host's /dev (loop devices, /dev/fuse), /proc and /sys, with a clone of this
# checkout's HEAD in it; there the README's test command installs everything
# and runs every test, as CI does on a new machine. Run it before a release,
# and whenever a test passes on one machine and fails on another: what a
# used machine has gathered (packages, caches, files in a home) is not here.
#
#   scripts/test-clean-root.sh [CACHE_DIR]
#
# CACHE_DIR (default build/clean-root-suite) keeps the base root, as a
# tarball, and the downloaded packages between runs; the root itself is made
# anew from the tarball each time and removed at the end. Uncommitted
# changes are not tested. Needs root and the network to the Debian archive.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)

if [ "$(id -u)" -ne 0 ]; then
  exec sudo -E bash "$0" "$@"
fi
fail() { echo "FAILED: $*" >&2; exit 1; }

if [ -z "${SUITE_ROOT:-}" ]; then
  cache=$(realpath -m "${1:-$source_dir/build/clean-root-suite}")
  SECONDS=0
  root=$cache/root
  trap 'rm -rf --one-file-system "$root"; echo "the clean-root run took $SECONDS s"' EXIT
  . "$source_dir/scripts/lib/clean-root.sh"
  fresh_root "$cache" "$root" || fail "mmdebstrap"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  git clone -q "$source_dir" "$root/root/batch-suffix"
  echo "== $(git -C "$root/root/batch-suffix" log -1 --format='%h %s')"

  # Mounts made into the root, and every process started there, go when
  # these namespaces end.
  code=0
  SUITE_ROOT=$root CACHE=$cache unshare --mount --pid --fork --propagation private \
    bash "$0" "$@" || code=$?
  [ "$code" -eq 0 ] || fail "the test suite in the clean root ended with $code"
  echo "the whole test suite passed in a clean root"
  exit 0
fi

root=$SUITE_ROOT
# The root is a mount of its own, as a machine's root is: the tests that make
# namespaces of their own (the package's clean root, a hidden plugin) can
# then make its propagation private.
mount --bind "$root" "$root"
mount --rbind /dev "$root/dev"
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount -t tmpfs tmpfs "$root/tmp"
mount -t tmpfs tmpfs "$root/run"
mount --bind "$CACHE/apt-archives" "$root/var/cache/apt/archives"
# As CI runs it: root, a plain environment, the README's command.
chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root TERM=dumb CI=true \
  bash -c 'cd /root/batch-suffix && bash scripts/test.sh'
