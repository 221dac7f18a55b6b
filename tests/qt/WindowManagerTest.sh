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
if [ -z "${RUN_INSIDE_XVFB:-}" ]; then
  RUN_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No GIO daemons.
GIO_USE_VFS=local GVFS_DISABLE_FUSE=1 "$wm" >"$work/wm.log" 2>&1 &
wm_pid=$!
trap 'kill ${program_pid:-} ${spy_pid:-} "$wm_pid" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$work"' EXIT
timeout 20 bash -c 'until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; do sleep 0.2; done'

QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '批量修改文件后缀' | head -1)
# The manager says what it allows once it manages the window.
timeout 20 bash -c "until xprop -id $window _NET_WM_ALLOWED_ACTIONS | grep -q ' = '; do sleep 0.1; done"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
echo "$wm: $actions"
if grep -q MAXIMIZE <<<"$actions"; then echo "$wm offers maximise" >&2; exit 1; fi

if grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions"; then
  # Every state the window passes through, as the manager sets it.
  stdbuf -oL xprop -spy -id "$window" WM_STATE >"$work/states" &
  spy_pid=$!
  timeout 20 bash -c "until grep -q 'window state' '$work/states'; do sleep 0.1; done"  # listening
  xdotool windowminimize "$window"
  # Two changes after the first line: minimised, and back to Normal. The spy
  # reads the state when it hears of a change, so a quick return may show
  # Normal for both.
  back="awk '/window state/ { seen++; last = \$3 } END { exit !(seen >= 3 && last == \"Normal\") }'"
  timeout 20 bash -c "until $back '$work/states'; do sleep 0.1; done" ||
    { cat "$work/states" >&2; echo "minimised" >&2; exit 1; }
  echo "after minimising:" $(grep 'window state' "$work/states")
  timeout 20 bash -c "until xwininfo -id $window | grep -q 'Map State: IsViewable'; do sleep 0.1; done" ||
    { echo "not shown" >&2; exit 1; }
fi
