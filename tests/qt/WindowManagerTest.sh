#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real Linux program under a real window manager: the manager offers no
# maximise, and either offers no minimise or, where it draws that button
# whatever the hints say, minimising leaves the window where it was.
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
trap 'kill ${program_pid:-} ${spy_pid:-} "$wm_pid" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$work"' EXIT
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
