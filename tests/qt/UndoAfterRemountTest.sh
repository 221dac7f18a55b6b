#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A batch on a disk that is taken out and put back under another device
# number, as a USB stick comes back, is still taken back by Ctrl+Z in the
# real program: on exFAT (FUSE, whose inode numbers are made up at each
# mount) and on ext4, each image attached to another loop device. Needs
# root, loop devices and /dev/fuse; skipped (77) without them.
#   UndoAfterRemountTest.sh PROGRAM XDND-DRAG
set -euo pipefail
program=$1 drag=$2
source "$(dirname "$0")/../filesystems/mount.sh"
for kind in exfat ext4; do fs_can_mount "$kind" || exit 77; done

WITH_SESSION_BUS=1 . "$(dirname "$0")/../../scripts/lib/private-display.sh"
. "$(dirname "$0")/../../scripts/lib/private-home.sh"
. "$(dirname "$0")/../../scripts/lib/wait-for-state.sh"
. "$(dirname "$0")/undo-keys.sh"
trap 'kill "${pids[@]}" 2>/dev/null || true; wait; fs_unmount; rm -rf "$work"' EXIT

device() { stat -c %d "$FS_ROOT/photos"; }

for kind in exfat ext4; do
  echo "$kind: a drop, the disk mounted again as another device, then Ctrl+Z"
  fs_mount "$kind" "$work/$kind"
  p=$FS_ROOT/photos
  mkdir -p "$p/album.old"
  printf a >"$p/a.txt"
  printf b >"$p/b.txt"
  printf i >"$p/album.old/in"
  start_tool
  type_suffix png
  drag_onto_tool "$p/a.txt" "$p/b.txt" "$p/album.old"
  expect_holdings "$p" "a.png=a album.png/ b.png=b " "after the drag"
  before=$(device)
  fs_mount_as_another_device
  [ "$(device)" != "$before" ] || fail "the disk came back as the same device $before"
  undo_key
  [ "$box_text" = "${box_text#*未能}" ] || fail "the undo left some: $box_text"
  expect_holdings "$p" "a.txt=a album.old/ b.txt=b " "after Ctrl+Z"
  [ "$(cat "$p/album.old/in")" = i ] || fail "the folder lost its file"
  focus_tool
  xdotool key Escape
  wait "$tool_pid" || fail "exit code $?"
  fs_unmount
done
echo "all passed"
