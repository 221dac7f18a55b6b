#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the window with paths from the command line waiting for Enter:
# the Windows program under Wine at 96 and 144 DPI (docs/windows-waiting-96.png,
# docs/windows-waiting-144.png), and the Linux program (docs/linux-waiting.png);
# and, into $SHOTS when set, the Windows system menu with its Send To item.
# Then the line at its longest, a million paths asked about after Enter in
# the empty box, at 96 and 192 DPI (docs/windows-million-96.png,
# docs/windows-million-192.png, docs/linux-million-96.png,
# docs/linux-million-192.png).
# Needs both builds (presets linux and windows).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${INSIDE_PRIVATE_DISPLAY:-}" ]; then
  cmake --build --preset windows --target batch-suffix batch-suffix-million-waiting desktop-probe
  cmake --build --preset linux --target batch-suffix batch-suffix-million-waiting
fi
. scripts/lib/private-display.sh
. scripts/lib/wait-for-state.sh
files=$(mktemp -d)
trap 'for p in "${prefixes[@]}"; do WINEPREFIX=$p wineserver -k 2>/dev/null || true; done; kill $(jobs -p) 2>/dev/null || true; rm -rf "$files"' EXIT
prefixes=()
touch "$files/a b.txt" "$files/中文.txt" "$files/😀.txt" "$files/-x.txt"

for dpi in 96 144; do
  prefix=$PWD/build/windows/wineprefix-$dpi desktop=waiting-$dpi-$$
  prefixes+=("$prefix")
  scripts/wine-run.sh "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
  WINEPREFIX=$prefix wineserver -w
  (cd "$files" && "$OLDPWD/scripts/wine-run.sh" "$prefix" explorer "/desktop=$desktop,1024x768" \
     "$OLDPWD/build/windows/app/batch-suffix.exe" "a b.txt" 中文.txt 😀.txt -- -x.txt) &
  wait_until 60 wine_shown "批量修改文件后缀" || fail "the Windows program did not come"
  sleep 1  # the first paint after the window shows
  import -window root "$files/shot.png"
  width=$(( (379 * dpi + 48) / 96 )) height=$(( (121 * dpi + 48) / 96 ))
  left=$(( (1024 - width) / 2 )) top=$(( (768 - height) / 2 ))
  convert "$files/shot.png" -crop $((width + 40))x$((height + 40))+$((left - 20))+$((top - 20)) +repage \
    "docs/windows-waiting-$dpi.png"
  if [ "$dpi" = 96 ] && [ -n "${SHOTS:-}" ]; then
    xdotool mousemove $((left + 10)) $((top + 11)) click 1
    wait_until 10 wine_menu_shown || fail "no system menu"
    import -window root "$files/shot.png"
    convert "$files/shot.png" -crop 420x300+$((left - 20))+$((top - 30)) +repage "$SHOTS/windows-sendto-menu.png"
    xdotool key Escape
  fi
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
done

(cd "$files" && QT_QPA_PLATFORM=xcb "$OLDPWD/build/linux/app/linux/batch-suffix" "a b.txt" 中文.txt 😀.txt -- -x.txt 2>/dev/null) &
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^批量修改文件后缀$' | head -1)
sleep 1
import -window "$window" docs/linux-waiting.png
ls "$files"

# A million paths waiting: the Windows program at each DPI in a prefix of
# its own, then the Linux one at the same scales.
for dpi in 96 192; do
  prefix=$PWD/build/windows/wineprefix-$dpi desktop=million-$dpi-$$
  prefixes+=("$prefix")
  scripts/wine-run.sh "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
  WINEPREFIX=$prefix wineserver -w
  scripts/wine-run.sh "$prefix" explorer "/desktop=$desktop,1024x768" \
    "$PWD/build/windows/tests/batch-suffix-million-waiting.exe" &
  wait_until 120 wine_shown "批量修改文件后缀" || fail "the Windows program did not come"
  sleep 1
  xdotool key Return  # the empty box: the line asks
  sleep 1
  import -window root "$files/shot.png"
  width=$(( (379 * dpi + 48) / 96 )) height=$(( (121 * dpi + 48) / 96 ))
  left=$(( (1024 - width) / 2 )) top=$(( (768 - height) / 2 ))
  convert "$files/shot.png" -crop $((width + 40))x$((height + 80))+$((left - 20))+$((top - 20)) +repage \
    "docs/windows-million-$dpi.png"
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
done

window_height() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x//p'; }
for scale in 1 2; do
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale build/linux/tests/qt/batch-suffix-million-waiting 2>/dev/null &
  program=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --name '^批量修改文件后缀$' | head -1)
  # The waiting line takes a second line: the window grows.
  wait_until 60 output_above $((96 * scale)) window_height "$window" || fail "the Linux window did not grow"
  xdotool windowfocus --sync "$window" key Return
  sleep 1  # the question's paint
  import -window "$window" "docs/linux-million-$((96 * scale)).png"
  kill "$program"
  wait "$program" || true
done
