#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# with-slow-fs.sh SLOW_FS WORK_DIR DELAY_MS COMMAND...
# Runs COMMAND with BATCH_SLOW_FOLDER naming a mount of slow-fs, on which
# each rename takes DELAY_MS longer: a drop of many files there lasts long
# enough to be watched while it runs, on any machine. Skipped (77) where
# FUSE cannot be used.
set -euo pipefail
slow_fs=$1 work=$2 delay=$3
shift 3
. "$(dirname "$0")/../../../scripts/lib/wait-for-state.sh"

[ -r /dev/fuse ] && [ -w /dev/fuse ] || { echo "skipped: no /dev/fuse to mount a slow file system on"; exit 77; }
mount=$work/mount
fusermount3 -uz "$mount" 2>/dev/null || true
rm -rf "$work"
mkdir -p "$work/backing" "$mount"
"$slow_fs" "$work/backing" "$delay" "$mount" 2>"$work/slow-fs.log" &
slow_fs_pid=$!
# A file still held open in the mount makes the unmount lazy, and the file
# system would then wait for it: it is ended instead. After a plain unmount
# it has ended by itself, and the kill finds nothing, which is no failure
# (under set -e the trap's failing command would be the script's end).
trap 'fusermount3 -u "$mount" 2>/dev/null || fusermount3 -uz "$mount"
      kill "$slow_fs_pid" 2>/dev/null || true; wait "$slow_fs_pid" 2>/dev/null || true' EXIT
wait_until 10 mountpoint -q "$mount" || fail "slow-fs did not mount: $(cat "$work/slow-fs.log")"
BATCH_SLOW_FOLDER=$mount "$@"
