#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the Windows program under Wine in a virtual desktop on a private
# X display.
#
#   bash scripts/screenshot-windows.sh                      # docs/windows.png
#   bash scripts/screenshot-windows.sh LOCALE NAME          # docs/NAME.png, docs/NAME-box.png
#
# Without arguments, in code page 936: the window, with a margin of desktop.
# With a locale (zh_TW.UTF-8 for 950, en_US.UTF-8 for 1252, ...): the window
# as above, then the completion box after Wine's explorer dragged three names
# onto it, one of them a device name and one that the code page cannot hold.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${INSIDE_PRIVATE_DISPLAY:-}" ]; then
  cmake --preset windows >/dev/null
  cmake --build --preset windows --target batch-suffix desktop-probe
fi
. scripts/lib/private-display.sh
. scripts/lib/wait-for-state.sh

export BATCH_WINE_LOCALE=${1:-zh_CN.UTF-8}
name=${2:-windows}
prefix=$PWD/build/windows/wineprefix
desktop=screenshot-$$
files=$prefix/drive_c/shots
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; rm -rf "$files" /tmp/$desktop.png' EXIT
scripts/wine-run.sh "$prefix" wineboot  # the prefix made first, if need be
tool="批量修改文件后缀"
scripts/wine-run.sh "$prefix" explorer "/desktop=$desktop,1024x768" "$PWD/build/windows/app/batch-suffix.exe" &
wait_until 60 wine_shown "$tool" || fail "the tool's window did not come"
import -window root "/tmp/$desktop.png"
# The window sits at (322, 323), 379 x 121, on the 1024 x 768 desktop.
convert "/tmp/$desktop.png" -crop 419x161+302+303 +repage "docs/$name.png"
[ $# -ge 1 ] || exit 0

rm -rf "$files"
mkdir -p "$files"
for file in aux.txt café.txt 許功蓋.txt; do printf x > "$files/$file"; done
scripts/wine-run.sh "$prefix" explorer "/desktop=$desktop,1024x768" explorer.exe 'C:\shots' &
wait_until 60 wine_shown shots || fail "the explorer did not come"
# Move the tool out from under the file browser, type the suffix, select
# every file and drag them onto the tool.
xdotool mousemove 660 333 mousedown 1 sleep 0.3 mousemove 800 500 sleep 0.3 mousemove 900 580 \
  sleep 0.3 mouseup 1
wait_until 10 wine_shown "$tool" 562 570 || fail "the tool did not move aside"
xdotool mousemove 750 623 click 1 sleep 0.3 type png
xdotool mousemove 206 111 click 1 sleep 0.3 keydown shift mousemove 203 145 click 1 keyup shift \
  sleep 0.5 mousemove 200 128 mousedown 1
for point in "220 140" "500 400" "700 600" "720 640" "725 645"; do
  xdotool mousemove $point sleep 0.3
done
xdotool mouseup 1
wait_until 30 wine_shown "信息：" || fail "no completion box"
import -window root "/tmp/$desktop.png"
# The box, over the file browser, and the tool below it.
convert "/tmp/$desktop.png" -crop 640x400+330+300 +repage "docs/$name-box.png"
xdotool key Return
wait_until 10 wine_gone "信息：" || fail "the box stays up"
ls "$files"
