#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the Windows program under Wine on a scaled screen, on a private X
# display, in a Wine prefix of its own set to the DPI.
#
#   bash scripts/screenshot-windows-scaled.sh 144 windows-150
#
# gives docs/windows-150.png, the window with a margin of desktop, and
# docs/windows-150-box.png, the completion box after a native X11 drag of
# one file onto the window.
set -euo pipefail
cd "$(dirname "$0")/.."
dpi=$1 name=$2
if [ -z "${INSIDE_PRIVATE_DISPLAY:-}" ]; then
  cmake --preset windows >/dev/null
  cmake --build --preset windows --target batch-suffix xdnd_drag_host desktop-probe
fi
. scripts/lib/private-display.sh
. scripts/lib/wait-for-state.sh

prefix=$PWD/build/windows/wineprefix-scaled
desktop=screenshot-$$
files=$(mktemp -d)
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; rm -rf "$files" /tmp/$desktop.png' EXIT
scripts/wine-run.sh "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
WINEPREFIX=$prefix wineserver -w
scripts/wine-run.sh "$prefix" explorer "/desktop=$desktop,1024x768" "$PWD/build/windows/app/batch-suffix.exe" &
wait_until 60 wine_shown "批量修改文件后缀" || fail "the tool's window did not come"
import -window root "/tmp/$desktop.png"
# The window is 379 x 121 at 96 DPI, scaled and centred on the desktop.
width=$(( (379 * dpi + 48) / 96 )) height=$(( (121 * dpi + 48) / 96 ))
left=$(( (1024 - width) / 2 )) top=$(( (768 - height) / 2 ))
convert "/tmp/$desktop.png" -crop $((width + 40))x$((height + 40))+$((left - 20))+$((top - 20)) +repage "docs/$name.png"

printf x > "$files/a.txt"
build/windows/tests/xdnd-drag/xdnd-drag --at $((left + width / 2)),$((top + height / 2)) "$files/a.txt"
wait_until 30 wine_shown "信息：" || fail "no completion box"
import -window root "/tmp/$desktop.png"
convert "/tmp/$desktop.png" -crop 900x600+62+84 +repage "docs/$name-box.png"
xdotool key Return
wait_until 10 wine_gone "信息：" || fail "the box stays up"
ls "$files"
