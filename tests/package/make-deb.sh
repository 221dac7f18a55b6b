#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Linux package by the README's command and prints its path; on
# failure prints the workflow's log and exits 1.
#   make-deb.sh SOURCE_DIR VERSION
set -euo pipefail
source_dir=$1 version=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
(cd "$source_dir" && cmake --workflow --preset release-linux) >"$log" 2>&1 ||
  { cat "$log" >&2; echo "FAIL: the workflow did not make the package" >&2; exit 1; }
deb=$source_dir/build/release-linux/batch-suffix_${version}_amd64.deb
[ -f "$deb" ] || { echo "FAIL: no $deb" >&2; exit 1; }
echo "$deb"
