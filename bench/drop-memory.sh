#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# drop-memory.sh [FILES...]
# The real Linux program's peak resident memory during a drop of FILES
# files (default 200000 and 1000000) made through XDND by the tests' native
# drag source, set against the size of the dragged text/uri-list: the peak
# (VmHWM) above the idle window's resident size (VmRSS), in MB and as a
# multiple of the list. The files go under $BATCH_BENCH_DIR or /var/tmp.
# Runs inside xvfb-run; needs the linux preset built (batch-suffix and
# xdnd-drag).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/private-display.sh"
program=$root/build/linux/app/linux/batch-suffix
drag=$root/build/linux/tests/support/xdnd-drag/xdnd-drag
[ -x "$program" ] && [ -x "$drag" ] || { echo "build the linux preset first" >&2; exit 2; }
. "$root/scripts/lib/wait-for-state.sh"
[ $# -gt 0 ] || set -- 200000 1000000

work=$(mktemp -d "${BATCH_BENCH_DIR:-/var/tmp}/drop-memory.XXXXXX")
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
kb() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$pid/status"; }
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }

for count in "$@"; do
  files=$work/files
  mkdir "$files"
  (cd "$files" && seq -f 'photo-%07g.txt' "$count" | xargs touch)
  seq -f "$files/photo-%07g.txt" "$count" >"$work/paths"
  # As the source writes it: "file://" and CR LF around each path, whose
  # bytes need no escape here.
  list=$(awk '{ bytes += length($0) + 9 } END { print bytes }' "$work/paths")

  QT_QPA_PLATFORM=xcb "$program" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '批量修改文件后缀' | head -1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool type png
  idle=$(kb VmRSS)
  "$drag" --timeout 600 --at $((X + 300)),$((Y + 75)) --paths-from "$work/paths" >/dev/null
  wait_until 1200 box_shown || fail "no box after the drop of $count files"
  peak=$(kb VmHWM)
  xdotool key Return
  wait_until 10 box_gone || fail "the box stays up"
  renamed=$(ls "$files" | grep -c '\.png$' || true)
  xdotool key Escape
  wait "$pid" || true
  pid=
  [ "$renamed" = "$count" ] || fail "$renamed of $count files renamed"
  echo "$count files: uri-list $(mb $((list / 1024))) MB; idle $(mb "$idle") MB, peak $(mb "$peak") MB;" \
    "above idle $(mb $((peak - idle))) MB = $(awk -v p=$(((peak - idle) * 1024)) -v l="$list" \
    'BEGIN { printf "%.2f", p / l }') times the list"
  rm -rf "$files"
done
