#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows package as a user gets it: made by the README's command, one
# folder named after the package with the stripped 64-bit program, the
# README and the licence, and nothing else.
#   ZipPackageTest.sh SOURCE_DIR VERSION OBJDUMP
set -euo pipefail
source_dir=$1 version=$2 objdump=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== cmake --workflow --preset release-windows"
(cd "$source_dir" && cmake --workflow --preset release-windows) >"$work/workflow.log" 2>&1 ||
  { cat "$work/workflow.log"; fail "the workflow did not make the package"; }
name=batch-suffix-$version-win64
zip=$source_dir/build/release-windows/$name.zip
[ -f "$zip" ] || fail "no $zip"
echo "$name.zip: $(stat -c %s "$zip") bytes"

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip")
listing=$(cd "$work/unpacked" && find . -type f | sort)
expected="./$name/LICENSE
./$name/README.md
./$name/batch-suffix.exe"
[ "$listing" = "$expected" ] || fail "the zip holds:
$listing"
cmp "$work/unpacked/$name/README.md" "$source_dir/README.md" || fail "README.md differs"
cmp "$work/unpacked/$name/LICENSE" "$source_dir/LICENSE" || fail "LICENSE differs"

exe=$work/unpacked/$name/batch-suffix.exe
echo "batch-suffix.exe: $(stat -c %s "$exe") bytes"
"$objdump" -f "$exe" | grep -q 'file format pei-x86-64' || fail "not a 64-bit Windows program"
"$objdump" -t "$exe" | grep -q 'no symbols' || fail "the program keeps its symbol table"
if "$objdump" -h "$exe" | grep -q '\.debug'; then fail "the program keeps debug sections"; fi
echo "stripped, 64-bit"
