#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The renaming tested on one real file system: made and mounted under
# WORKDIR, then mounted read-only for the last test, and taken down again
# whatever happens. Exits 77 (skipped) without root, loop devices or FUSE.
# Usage: check.sh KIND WORKDIR TEST-PROGRAM
set -euo pipefail
kind=$1 work=$2 program=$3
source "$(dirname "$0")/mount.sh"
fs_can_mount "$kind" || exit 77

trap fs_unmount EXIT
fs_mount "$kind" "$work"
export BATCH_FS_KIND=$kind TMPDIR=$FS_ROOT
if [ "$kind" = overlay ]; then export BATCH_FS_LOWER_FOLDER=$FS_ROOT/low; fi
timeout 200 "$program" --gtest_filter=-ReadOnlyDisk.*

readonly=$FS_ROOT/read-only
mkdir -p "$readonly/photos.2019"
printf A >"$readonly/a.txt"
printf B >"$readonly/b.PNG"
printf I >"$readonly/photos.2019/in"
fs_read_only
BATCH_FS_READ_ONLY_FOLDER=$readonly timeout 60 "$program" --gtest_filter=ReadOnlyDisk.*
