#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the undo's menu items after one drop: the Windows program's system
# menu under Wine (docs/windows-undo-menu.png), and the Linux program's
# context menus of the window and of the suffix box (docs/linux-undo-menu.png,
# docs/linux-undo-box-menu.png). Each drop comes from xdnd-drag, a native X11
# drag source. Needs both builds (presets linux and windows).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${SHOT_INSIDE_XVFB:-}" ]; then
  SHOT_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
drag=build/linux/tests/support/xdnd-drag/xdnd-drag
prefix=$PWD/build/windows/wineprefix
files=$(mktemp -d)
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; rm -rf "$files"' EXIT
box_shown() { xdotool search --onlyvisible --name '^信息：$' >/dev/null; }
wait_for() { for _ in $(seq 200); do "$@" && return 0; sleep 0.1; done; return 1; }
# The window found, the suffix typed, one file dropped and its box answered;
# X and Y: the window's top-left corner, found unless given.
drop_one() {
  local window
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^批量修改文件后缀$' | head -1)
  [ -n "${X:-}" ] || eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool type png
  printf A >"$files/$1"
  "$drag" --timeout 10 --at $((X + 200)),$((Y + 75)) "$files/$1" >/dev/null
  wait_for box_shown
  sleep 0.5
  xdotool key Return
  sleep 0.5
}

scripts/wine-run.sh "$prefix" wineboot
scripts/wine-run.sh "$prefix" explorer /desktop=undo-shot,1024x768 "$PWD/build/windows/app/batch-suffix.exe" &
# Centred on the 1024 x 768 desktop, which is one X window.
X=322 Y=323
drop_one w.txt
xdotool mousemove $((X + 10)) $((Y + 11)) click 1
sleep 1
import -window root "$files/shot.png"
convert "$files/shot.png" -crop 420x300+$((X - 20))+$((Y - 30)) +repage docs/windows-undo-menu.png
xdotool key Escape
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true

QT_QPA_PLATFORM=xcb build/linux/app/linux/batch-suffix 2>/dev/null &
unset X Y
drop_one q.txt
xdotool mousemove $((X + 200)) $((Y + 80)) click 3
sleep 1
import -window root "$files/shot.png"
convert "$files/shot.png" -crop 460x200+$((X - 20))+$((Y - 20)) +repage docs/linux-undo-menu.png
xdotool key Escape
xdotool mousemove $((X + 150)) $((Y + 28)) click 3
sleep 1
import -window root "$files/shot.png"
convert "$files/shot.png" -crop 460x380+$((X - 20))+$((Y - 20)) +repage docs/linux-undo-box-menu.png
xdotool key Escape
