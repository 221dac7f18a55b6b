#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A close asked for while the real Linux program renames 100,000 files, as
# a window manager asks it (WM_DELETE_WINDOW, sent by send-close) or as the
# user does with Esc: the window takes it and stays until the batch is done,
# its box comes, and once Return answers the box the program ends by itself
# with code 0. One case a run:
#   paste-and-undo  a paste from a real clipboard owner (xclip, text/uri-list),
#                   which is free again while the renames go on; then an
#                   undo of it in a new window
#   drop            an XDND drop (xdnd-drag)
#   box             a close that comes while the box of a short drop is up
# The first 2,000 files lie on slow-fs, whose renames take 5 ms each
# (with-slow-fs.sh), so that every batch lasts 10 s at least on any machine;
# the rest lie on the plain disk.
#   CloseDuringBatchTest.sh PROGRAM XDND-DRAG SEND-CLOSE CASE
set -euo pipefail
program=$(realpath "$1") drag=$(realpath "$2") send_close=$(realpath "$3") case=$4
slow=${BATCH_SLOW_FOLDER:?run through with-slow-fs.sh}

. "$(dirname "$0")/../../scripts/lib/private-display.sh"

. "$(dirname "$0")/../../scripts/lib/private-home.sh"

. "$(dirname "$0")/../../scripts/lib/wait-for-state.sh"

held=2000 files=100000
lay_files() {
  mkdir "$slow/held" "$work/plain"
  (cd "$slow/held" && seq -f 'f%06g' "$held" | xargs touch)
  (cd "$work/plain" && seq -f 'f%06g' $((held + 1)) "$files" | xargs touch)
  # Every path, the held ones first, in the two forms the sources hand over.
  { seq -f "$slow/held/f%06g" "$held"; seq -f "$work/plain/f%06g" $((held + 1)) "$files"; } >"$work/paths"
  sed 's|^|file://|' "$work/paths" >"$work/uris"
}

count() { ls "$slow/held" "$work/plain" | grep -c "$1" || true; }
all_named() { [ "$(count '^f[0-9]*\.png$')" -eq "$files" ]; }
all_back() { [ "$(count '^f[0-9]*$')" -eq "$files" ]; }

# start [SUFFIX]: the program, its window shown and the suffix typed; sets
# pid and window.
start() {
  QT_QPA_PLATFORM=xcb "$program" &
  pid=$!
  pids+=("$pid")
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '批量修改文件后缀' | head -1)
  [ -n "$window" ] || fail "the window did not come"
  [ -z "${1:-}" ] || xdotool type "$1"
}
running() { kill -0 "$pid" 2>/dev/null; }
# still_going NAME FILE: the batch has not reached its slow files' end (FILE
# not there yet), so a close sent just before came during it.
still_going() { [ ! -e "$2" ] || fail "$1: the batch had ended before the close"; }
# ends_with_zero NAME: the box is up and the window still there; Return
# answers the box, and the program ends by itself with code 0.
ends_with_zero() {
  wait_until 120 box_shown || fail "$1: no box"
  running || fail "$1: ended before its box"
  xdotool getwindowname "$window" >/dev/null 2>&1 || fail "$1: the window went before its box"
  xdotool key Return
  local status=0
  timeout 30 tail --pid="$pid" -f /dev/null || fail "$1: still running after its box"
  wait "$pid" || status=$?
  echo "$1: exit code $status"
  [ "$status" -eq 0 ] || fail "$1: exit code $status"
}

# drop PATHS-FILE: an XDND drop of those paths onto the window.
drop() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  "$drag" --timeout 30 --at $((X + 300)),$((Y + 75)) --paths-from "$1" >"$work/drag.out"
  grep -q '^finished' "$work/drag.out" || fail "the drop was not finished: $(cat "$work/drag.out")"
}

case $case in
paste-and-undo)
# A paste of every file from a real clipboard owner; a close 2 s in.
lay_files
start png
xclip -quiet -selection clipboard -t text/uri-list -i "$work/uris" 2>/dev/null &
pids+=($!)
offered() { xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -qx text/uri-list; }
wait_until 10 offered || fail "xclip offers nothing"
xdotool key ctrl+v
wait_until 60 test -e "$slow/held/f000001.png" || fail "the pasted files were not renamed"
# The clipboard's owner is free while the renames go on: it hands the whole
# list to another program at once.
served=$(timeout 10 xclip -selection clipboard -o -t text/uri-list | wc -l) || fail "the clipboard's owner is held"
[ "$served" -eq "$files" ] || fail "the clipboard's owner served $served of $files paths"
running || fail "paste: ended before the close"
sleep 2
"$send_close" "$window"
still_going paste "$slow/held/f$(printf %06d "$held").png"
ends_with_zero "paste, a close 2 s in"
all_named || fail "paste: $(count '\.png$') renamed of $files"

# An undo of that batch in a new window (the old one has ended), which
# asks first and is answered 是 (Return); Esc 2 s in.
start
xdotool key ctrl+z
wait_until 30 box_shown || fail "the undo asked nothing"
xdotool key Return
wait_until 60 test -e "$work/plain/f$(printf %06d "$files")" || fail "the undo did not begin"
sleep 2
xdotool key Escape
# The undo goes back from the newest entry: the first held file is its last.
still_going undo "$slow/held/f000001"
ends_with_zero "undo, Esc 2 s in"
all_back || fail "undo: $(count '^f[0-9]*$') back of $files"
;;
drop)
# An XDND drop of every file; a close 2 s in.
lay_files
start png
drop "$work/paths"
wait_until 60 test -e "$slow/held/f000001.png" || fail "the dropped files were not renamed"
sleep 2
"$send_close" "$window"
still_going "XDND drop" "$slow/held/f$(printf %06d "$held").png"
ends_with_zero "XDND drop, a close 2 s in"
all_named || fail "XDND drop: $(count '\.png$') renamed of $files"
;;
box)
# A close that comes while the box of a short drop is already up.
start jpg
mkdir "$work/few"
touch "$work/few/a" "$work/few/b" "$work/few/c"
printf '%s\n' "$work/few/a" "$work/few/b" "$work/few/c" >"$work/three"
drop "$work/three"
wait_until 30 box_shown || fail "short drop: no box"
"$send_close" "$window"
ends_with_zero "short drop, a close during its box"
[ -e "$work/few/c.jpg" ] || fail "short drop: not renamed"
;;
*) fail "no case $case" ;;
esac
