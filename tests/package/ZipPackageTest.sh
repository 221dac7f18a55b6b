#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows package as a user gets it: made by the README's command, one
# folder named after the package with the stripped 64-bit program, the
# Chinese user guide as Notepad on Windows 7 reads it (UTF-8 with a
# byte-order mark, CR LF line ends) and the licence, and nothing else.
#   ZipPackageTest.sh SOURCE_DIR VERSION OBJDUMP
set -euo pipefail
export LC_ALL=C.UTF-8  # the guide's name unpacked as UTF-8, and sorted by code point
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
./$name/batch-suffix.exe
./$name/使用说明.txt"
[ "$listing" = "$expected" ] || fail "the zip holds:
$listing"
guide=$work/unpacked/$name/使用说明.txt
cmp "$guide" "$source_dir/使用说明.txt" || fail "使用说明.txt differs"
cmp "$work/unpacked/$name/LICENSE" "$source_dir/LICENSE" || fail "LICENSE differs"
[ "$(head -c 3 "$guide" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the guide has no byte-order mark"
iconv -f UTF-8 -t UTF-8 "$guide" >/dev/null || fail "the guide is not UTF-8"
[ "$(grep -c $'\r$' "$guide")" = "$(wc -l <"$guide")" ] && [ "$(tail -c 2 "$guide" | od -An -tx1 | tr -d ' ')" = 0d0a ] ||
  fail "the guide has a line not ended by CR LF"
echo "使用说明.txt: $(wc -l <"$guide") lines, UTF-8 with a byte-order mark, CR LF"

exe=$work/unpacked/$name/batch-suffix.exe
echo "batch-suffix.exe: $(stat -c %s "$exe") bytes"
"$objdump" -f "$exe" | grep -q 'file format pei-x86-64' || fail "not a 64-bit Windows program"
"$objdump" -t "$exe" | grep -q 'no symbols' || fail "the program keeps its symbol table"
if "$objdump" -h "$exe" | grep -q '\.debug'; then fail "the program keeps debug sections"; fi
echo "stripped, 64-bit"
