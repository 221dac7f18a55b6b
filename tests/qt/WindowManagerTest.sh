#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real Linux program under a real window manager: the manager offers no
# maximise, and either offers no minimise or, where it draws that button
# whatever the hints say, minimising leaves the window where it was. Then a
# file is dragged onto the tool from a file manager that has the keyboard
# (pcmanfm, beside the tool); its box is answered with Return, and the
# keyboard is the tool's again: Ctrl+Z takes the batch back.
#   WindowManagerTest.sh WINDOW-MANAGER PROGRAM
set -euo pipefail
wm=$1 program=$2

# xfwm4 wants a session bus; openbox does not mind one. The bus, and the
# accessibility bus that xfwm4 starts on it, end with this script.
WITH_SESSION_BUS=1 . "$(dirname "$0")/../../scripts/lib/private-display.sh"

. "$(dirname "$0")/../../scripts/lib/wait-for-state.sh"
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
# The manager says what it allows once it manages the window.
actions_told() { xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q ' = '; }
# Every state the window passes through, as the manager sets it, is in the
# spy's log. The spy reads the state when it hears of a change, so a quick
# return may show Normal twice: two changes after the first line are the
# minimise and its undoing.
spy_listening() { grep -q 'window state' "$work/states"; }
minimised_and_back() {
  awk '/window state/ { seen++; last = $3 } END { exit !(seen >= 3 && last == "Normal") }' "$work/states"
}
viewable() { xwininfo -id "$window" | grep -q 'Map State: IsViewable'; }

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No GIO daemons.
GIO_USE_VFS=local GVFS_DISABLE_FUSE=1 "$wm" >"$work/wm.log" 2>&1 &
wm_pid=$!
trap 'kill ${program_pid:-} ${spy_pid:-} ${manager_pid:-} "$wm_pid" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$work"' EXIT
wait_until 20 managed || fail "$wm did not start"

QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '批量修改文件后缀' | head -1)
wait_until 20 actions_told || fail "$wm told no allowed actions"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
echo "$wm: $actions"
if grep -q MAXIMIZE <<<"$actions"; then fail "$wm offers maximise"; fi

if grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions"; then
  stdbuf -oL xprop -spy -id "$window" WM_STATE >"$work/states" &
  spy_pid=$!
  wait_until 20 spy_listening || fail "no state read"
  xdotool windowminimize "$window"
  wait_until 20 minimised_and_back || { cat "$work/states" >&2; fail "minimised"; }
  echo "after minimising:" $(grep 'window state' "$work/states")
  wait_until 20 viewable || fail "not shown"
fi

has_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
files=$work/files
mkdir -p "$files" "$work/home"
printf A >"$files/a.txt"
xdotool windowactivate --sync "$window"
wait_until 10 has_focus "$window" || fail "the tool never had the focus"
xdotool key ctrl+a type png
HOME=$work/home GIO_USE_VFS=local pcmanfm --no-desktop "$files" >/dev/null 2>&1 &
manager_pid=$!
manager=$(timeout 30 xdotool search --sync --onlyvisible --name '^files$' | head -1)
xdotool windowsize --sync "$manager" 400 250 windowmove --sync "$manager" 0 0
wait_until 10 has_focus "$manager" || xdotool windowactivate --sync "$manager"
wait_until 10 has_focus "$manager" || fail "pcmanfm never had the focus"
# Its view shows the file once it has read the folder: more than the
# background's one colour where it stands.
files_listed() { [ "$(import -window "$manager" -crop 200x100+0+30 +repage -format '%k' info:)" -gt 1 ]; }
wait_until 20 files_listed || fail "pcmanfm listed no files"

# The file, the first in pcmanfm's view beside its places (as laid out
# in scripts/drag-from-file-manager.sh), dragged onto the tool while
# pcmanfm has the keyboard.
eval "$(xdotool getwindowgeometry --shell "$manager" | sed 's/^/manager_/')"
eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/tool_/')"
from_x=$((manager_X + 205)) from_y=$((manager_Y + 90))
to_x=$((tool_X + 340)) to_y=$((tool_Y + 40))
xdotool mousemove "$from_x" "$from_y" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove $((from_x + (to_x - from_x) * step / 8)) $((from_y + (to_y - from_y) * step / 8)) sleep 0.1
done
xdotool mouseup 1
wait_until 10 box_shown || fail "no box after the drop"
[ "$(ls "$files")" = a.png ] || fail "dropped: $(ls "$files")"
box=$(xdotool search --onlyvisible --name '^信息：$' | head -1)
wait_until 10 has_focus "$box" || fail "the box has not the keyboard"
xdotool key Return
wait_until 10 box_gone || fail "the box stays up after Return"
wait_until 10 has_focus "$window" ||
  fail "after the box the keyboard is with $(xdotool getwindowfocus getwindowname)"
xdotool key ctrl+z
wait_until 10 output_is a.txt ls "$files" || fail "Ctrl+Z took nothing back: $(ls "$files")"
echo "$wm: after a drop from pcmanfm and Return on the box, the tool has the keyboard; Ctrl+Z took the batch back"
