#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command with one file system made and mounted under WORKDIR, its
# mount point in $BATCH_FS_ROOT; takes it down again afterwards. For
# benchmarks on a given file system, e.g.
#   with-mount.sh exfat /var/tmp/fs sh -c 'BATCH_BENCH_DIR=$BATCH_FS_ROOT rename_bench'
# Usage: with-mount.sh KIND WORKDIR COMMAND...
set -euo pipefail
kind=$1 work=$2
shift 2
source "$(dirname "$0")/mount.sh"
fs_can_mount "$kind" || exit 77

trap fs_unmount EXIT
fs_mount "$kind" "$work"
BATCH_FS_ROOT=$FS_ROOT "$@"
