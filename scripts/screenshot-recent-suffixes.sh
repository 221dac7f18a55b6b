#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the suffix box's menu with its recent suffixes, after two batches
# started with --suffix (jpg, then none): the Windows program's own menu
# under Wine (docs/windows-recent-suffixes.png) and the Linux program's
# (docs/linux-recent-suffixes.png, from the X11 test that drives it). Needs
# both builds (presets linux and windows).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${INSIDE_PRIVATE_DISPLAY:-}" ]; then
  cmake --build --preset windows --target batch-suffix desktop-probe
  cmake --build --preset linux --target batch-suffix
fi
. scripts/lib/private-display.sh
. scripts/lib/wait-for-state.sh
prefix=$PWD/build/windows/wineprefix
desktop=recent-shot-$$
files=$(mktemp -d)
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; rm -rf "$files"' EXIT
# The program's state folder, a file for it to rename, as Wine names them.
export LOCALAPPDATA="Z:${files//\//\\}"
wine_file() { printf 'Z:%s' "${files//\//\\}\\$1"; }

scripts/wine-run.sh "$prefix" wineboot
for suffix in jpg ""; do
  printf x >"$files/f$suffix.txt"
  scripts/wine-run.sh "$prefix" explorer "/desktop=$desktop,1024x768" "$PWD/build/windows/app/batch-suffix.exe" \
    "--suffix=$suffix" "$(wine_file "f$suffix.txt")" &
  wait_until 60 wine_shown "信息：" || fail "no box after the batch with '$suffix'"
  xdotool key Return
  wait_until 10 wine_gone "信息：" || fail "the box stays up"
  xdotool key Escape
  wait_until 10 wine_gone "批量修改文件后缀" || fail "the window stays"
done
scripts/wine-run.sh "$prefix" explorer "/desktop=$desktop,1024x768" "$PWD/build/windows/app/batch-suffix.exe" &
wait_until 60 wine_shown "批量修改文件后缀" || fail "the Windows program did not come"
# Centred on the 1024 x 768 desktop, which is one X window; the suffix box
# lies 96 pixels in and 16 down in the client area.
X=322 Y=323
xdotool mousemove $((X + 3 + 96 + 40)) $((Y + 25 + 16 + 10)) click 3
wait_until 10 wine_menu_shown || fail "no menu of the suffix box"
xdotool key s sleep 0.5
import -window root "$files/shot.png"
convert "$files/shot.png" -crop 480x250+$((X - 10))+$((Y - 10)) +repage docs/windows-recent-suffixes.png
xdotool key Escape Escape
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true

# The test on a display and a bus of its own.
env -u INSIDE_PRIVATE_DISPLAY RECENT_SHOTS="$files" bash tests/qt/RecentSuffixesTest.sh x11 build/linux/app/linux/batch-suffix >/dev/null
convert "$files/recent-suffixes-linux-x11.png" -crop 520x280+310+310 +repage docs/linux-recent-suffixes.png
