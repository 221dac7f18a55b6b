#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renaming without a drag on the Windows program, by keyboard: Wine's own
# explorer shows a folder of test files in the same virtual desktop as
# batch-suffix.exe; Ctrl+A and Ctrl+C copy them there, the tool's window is
# brought to the front, the suffix typed and Ctrl+V pressed; the script
# checks the names on disk. Needs a build of the windows preset.
#
#   bash scripts/paste-from-explorer.sh [SCREENSHOT.png]
#
# SCREENSHOT, when given, receives the desktop with the completion box up.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$PWD/build/windows/app/batch-suffix.exe
[ -f "$program" ] || { echo "build the windows preset first" >&2; exit 2; }

if [ -z "${PASTE_INSIDE_XVFB:-}" ]; then
  PASTE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

shot=${1:-}
prefix=$PWD/build/windows/wineprefix
desktop=paste-$$
scripts/wine-run.sh "$prefix" wineboot  # the prefix made first, if need be
files=$prefix/drive_c/photos
rm -rf "$files"
mkdir -p "$files"
printf A > "$files/holiday.jpeg"
printf B > "$files/notes.txt"
printf C > "$files/report.doc"
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; rm -rf "$files"' EXIT

# The tool comes up centred, at (322, 323); the file browser at the top
# left, in front of part of it and in focus.
scripts/wine-run.sh "$prefix" explorer "/desktop=$desktop,1024x768" "$program" &
sleep 6
scripts/wine-run.sh "$prefix" explorer "/desktop=$desktop,1024x768" explorer.exe 'C:\photos' &
sleep 8

# Move the tool by its caption bar into the free corner, out of the way.
xdotool mousemove 660 333 mousedown 1 sleep 0.3 mousemove 760 400 sleep 0.3 \
  mousemove 900 560 sleep 0.3 mouseup 1
sleep 1
# In the file browser: the first file, then every file down to the last
# (Shift+End), copied with the context menu's 复制(C) (Shift+F10, C): Wine's
# explorer takes neither Ctrl+A nor Ctrl+C.
xdotool mousemove 206 111 click 1 sleep 0.3 key shift+End sleep 0.3 key shift+F10 sleep 0.5 key c
sleep 1
# The tool to the front by its caption bar (the caret comes back into its
# suffix box), the suffix, and the paste.
xdotool mousemove 700 560 click 1 sleep 0.5 type png
xdotool key ctrl+v
sleep 3
[ -z "$shot" ] || import -window root -crop 950x680+0+0 +repage "$shot"
xdotool key Return  # the completion box's OK
sleep 1

found=$(cd "$files" && ls | sort | tr '\n' ' ')
expected="holiday.png notes.png report.png "
if [ "$found" != "$expected" ]; then
  echo "after the paste: $found(expected $expected)" >&2
  exit 1
fi
echo "renamed by a paste of Wine's explorer's copy: $found"
