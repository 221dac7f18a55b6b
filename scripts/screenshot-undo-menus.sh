#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the undo's menu items after one drop: the Windows program's system
# menu under Wine (docs/windows-undo-menu.png), and the Linux program's
# context menus of the window and of the suffix box (docs/linux-undo-menu.png,
# docs/linux-undo-box-menu.png). Each drop comes from xdnd-drag, a native X11
# drag source. Needs both builds (presets linux and windows).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${INSIDE_PRIVATE_DISPLAY:-}" ]; then
  cmake --build --preset windows --target batch-suffix desktop-probe
  cmake --build --preset linux --target batch-suffix xdnd-drag
fi
. scripts/lib/private-display.sh
. scripts/lib/wait-for-state.sh
drag=build/linux/tests/support/xdnd-drag/xdnd-drag
prefix=$PWD/build/windows/wineprefix
desktop=undo-shot-$$
files=$(mktemp -d)
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; rm -rf "$files"' EXIT
# The window found, the suffix typed, one file dropped and its box answered;
# X and Y: the window's top-left corner, found unless given. BOX_SHOWN and
# BOX_GONE: how the box is seen, on X or inside Wine's desktop.
drop_one() {
  local window
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^批量修改文件后缀$' | head -1)
  [ -n "${X:-}" ] || eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool type png
  printf A >"$files/$1"
  "$drag" --timeout 10 --at $((X + 200)),$((Y + 75)) "$files/$1" >/dev/null
  wait_until 30 $BOX_SHOWN || fail "no box after the drop"
  xdotool key Return
  wait_until 10 $BOX_GONE || fail "the box stays up"
}
# A menu of the Linux program: one more window of its own on the screen.
qt_menu_shown() { [ "$(xdotool search --onlyvisible --pid "$qt_program" | wc -l)" -gt 1 ]; }

scripts/wine-run.sh "$prefix" wineboot
scripts/wine-run.sh "$prefix" explorer "/desktop=$desktop,1024x768" "$PWD/build/windows/app/batch-suffix.exe" &
wait_until 60 wine_shown "批量修改文件后缀" || fail "the Windows program did not come"
# Centred on the 1024 x 768 desktop, which is one X window.
X=322 Y=323
BOX_SHOWN="wine_shown 信息：" BOX_GONE="wine_gone 信息：" drop_one w.txt
xdotool mousemove $((X + 10)) $((Y + 11)) click 1
wait_until 10 wine_menu_shown || fail "no system menu"
import -window root "$files/shot.png"
convert "$files/shot.png" -crop 420x300+$((X - 20))+$((Y - 30)) +repage docs/windows-undo-menu.png
xdotool key Escape
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true

QT_QPA_PLATFORM=xcb build/linux/app/linux/batch-suffix 2>/dev/null &
qt_program=$!
unset X Y
BOX_SHOWN=box_shown BOX_GONE=box_gone drop_one q.txt
xdotool mousemove $((X + 200)) $((Y + 80)) click 3
wait_until 10 qt_menu_shown || fail "no context menu of the window"
import -window root "$files/shot.png"
convert "$files/shot.png" -crop 760x200+$((X - 20))+$((Y - 20)) +repage docs/linux-undo-menu.png
xdotool key Escape
xdotool mousemove $((X + 150)) $((Y + 28)) click 3
wait_until 10 qt_menu_shown || fail "no context menu of the suffix box"
import -window root "$files/shot.png"
convert "$files/shot.png" -crop 760x300+$((X - 20))+$((Y - 20)) +repage docs/linux-undo-box-menu.png
xdotool key Escape
