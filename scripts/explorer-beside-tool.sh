# SPDX-License-Identifier: MIT
# Sourced by the scripts that show a real file browser beside the Windows
# program: batch-suffix.exe and Wine's own explorer, in one virtual desktop
# on a private X display, the explorer showing C:\photos with three test
# files ($files on the Linux side). The tool comes up centred, at (322, 323);
# the explorer at the top left, over part of it and in focus. Both end, and
# the files go, when the sourcing script ends. Needs a build of the windows
# preset.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$PWD/build/windows/app/batch-suffix.exe
[ -f "$program" ] && [ -f build/windows/tests/desktop-probe.exe ] ||
  { echo "build the windows preset first" >&2; exit 2; }

. scripts/lib/private-display.sh
. scripts/lib/wait-for-state.sh

prefix=$PWD/build/windows/wineprefix
desktop=explorer-$$
scripts/wine-run.sh "$prefix" wineboot  # the prefix made first, if need be
files=$prefix/drive_c/photos
rm -rf "$files"
mkdir -p "$files"
printf A > "$files/holiday.jpeg"
printf B > "$files/notes.txt"
printf C > "$files/report.doc"
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; rm -rf "$files"' EXIT

tool="批量修改文件后缀"
scripts/wine-run.sh "$prefix" explorer "/desktop=$desktop,1024x768" "$program" &
wait_until 60 wine_shown "$tool" || fail "the tool's window did not come"
scripts/wine-run.sh "$prefix" explorer "/desktop=$desktop,1024x768" explorer.exe 'C:\photos' &
wait_until 60 wine_shown photos || fail "the explorer did not come"

# Moves the tool by its caption bar into the free corner, at (562, 550).
move_tool_aside() {
  xdotool mousemove 660 333 mousedown 1 sleep 0.3 mousemove 760 400 sleep 0.3 \
    mousemove 900 560 sleep 0.3 mouseup 1
  wait_until 10 wine_shown "$tool" 562 550 || fail "the tool did not move aside"
}

# Waits for the completion box, saves the desktop to SCREENSHOT (when one is
# named), and presses the box's OK.
take_the_box() {
  wait_until 30 wine_shown "信息：" || fail "no completion box"
  # The part of the desktop that holds both windows and the box.
  [ -z "${1:-}" ] || import -window root -crop 950x680+0+0 +repage "$1"
  xdotool key Return
  wait_until 10 wine_gone "信息：" || fail "the box stays up"
}

# Fails unless the three files are now named with the suffix png.
expect_renamed() {
  local found expected="holiday.png notes.png report.png "
  found=$(cd "$files" && ls | sort | tr '\n' ' ')
  if [ "$found" != "$expected" ]; then
    echo "afterwards: $found(expected $expected)" >&2
    exit 1
  fi
  echo "$1: $found"
}
