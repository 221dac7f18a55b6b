#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The recent suffixes in the real program, driven by keys that xdotool
# types, and read back as a screen reader reads them (AT-SPI):
#   two batches, in two windows that then end, leave a third window whose
#   box starts empty: Up brings the newest suffix, Up again the one before,
#   Down the newest again and then the empty box as typed, the caret at the
#   end each time; Ctrl+Z after an Up gives the box back as it was.
#   The box's menu (the menu key) lists them, empty suffix included, a
#   chosen one stands in the box, and the clearing empties the list for the
#   next window too. The file is the user's alone.
#   RecentSuffixesTest.sh x11|wayland PROGRAM
# With RECENT_SHOTS set to a folder, the open menu is kept there as
# recent-suffixes-linux-MODE.png. On Wayland the menu opens by a right
# click, and no suffix can be chosen from its submenu (see below).
set -euo pipefail
mode=$1 program=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ "$mode" = x11 ]; then
  WITH_SESSION_BUS=1 . "$here/../../scripts/lib/private-display.sh"
elif [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- bash "$0" "$@"
fi
. "$here/../../scripts/lib/private-home.sh"
. "$here/../../scripts/lib/wait-for-state.sh"
if [ "$mode" = wayland ]; then
  . "$here/wayland-session.sh"
  trap 'kill "${pids[@]}" 2>/dev/null || true; stop_weston; wait; rm -rf "$work"' EXIT
  start_weston x11
  platform=wayland
else
  platform=xcb
fi

atspi() { /usr/bin/python3 "$here/suffix_box.py" "$@"; }
box_reads() { [ "$(atspi box 2>/dev/null)" = "$1" ]; }
expect_box() { wait_until 10 box_reads "$1" || fail "$2: the box reads $(atspi box), not $1"; }
box_up() { /usr/bin/python3 "$here/box_text.py" >/dev/null 2>&1; }
menus_read() { [ "$(atspi menus 2>/dev/null)" = "$1" ]; }
expect_menus() { wait_until 10 menus_read "$1" || fail "$2: the menus read $(atspi menus)"; }

# The suffix box's menu: by the menu key on X11, by a right click on the
# box on Wayland, where Qt makes nothing of that key.
open_menu() {
  if [ "$mode" = x11 ]; then
    xdotool key Menu
    return
  fi
  # The window's face is one light grey; Qt's frame is 3 pixels at the
  # sides and a caption bar of 30 above the client area.
  wait_until 30 output_above 300 shown_width efefef || fail "the window is not on the screen"
  read -r _ _ left top <<<"$(shown_area efefef)"
  # The pointer then leaves, so that no item of the menu lies under it.
  xdotool mousemove $((left + 3 + 150)) $((top + 30 + 32)) click 3 sleep 0.2 mousemove 1023 767
  # The menu, white as the box, spreads wider than the box's 192 pixels.
  wait_until 10 output_above 250 shown_width ffffff || fail "no menu for the right click"
}

# start_tool [ARGUMENT...]: the program, as a Chinese user starts it.
start_tool() {
  LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=$platform QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" "$@" 2>/dev/null &
  tool_pid=$!
  pids+=("$tool_pid")
  atspi box >/dev/null || fail "the window never showed"
}
end_tool() {
  xdotool key Escape
  wait "$tool_pid" || fail "the window ended with exit code $?"
}
# A batch in a window of its own, started with the suffix and a file.
batch_in_window() {
  printf x >"$work/$2.txt"
  start_tool --suffix="$1" "$work/$2.txt"
  wait_until 30 box_up || fail "no box after the batch with $1"
  xdotool key Return
  wait_until 10 sh -c "! /usr/bin/python3 '$here/box_text.py' >/dev/null 2>&1" || fail "the box stays up"
  [ -e "$work/$2.$1" ] || fail "$2.txt was not renamed to $2.$1"
  end_tool
}

batch_in_window jpg first
batch_in_window png second
start_tool
expect_box "|0" "at the start"
xdotool key Up;   expect_box "png|3" "after Up"
xdotool key Up;   expect_box "jpg|3" "after Up again"
xdotool key Up;   expect_box "jpg|3" "after Up at the oldest"
xdotool key Down; expect_box "png|3" "after Down"
xdotool key Down; expect_box "|0" "after Down past the newest"
xdotool key Up ctrl+z; expect_box "|0" "after Up and Ctrl+Z"
ls "$work"/second.png >/dev/null || fail "Ctrl+Z took the batch back"
xdotool key Up type g; expect_box "pngg|4" "typing after Up"
end_tool
echo "Up and Down in a third window: png, jpg, png, and back to the empty box"

# An empty suffix too, then the menu.
batch_in_window "" third
state=$XDG_STATE_HOME/batch-suffix/recent-suffixes
[ "$(stat -c %a "$state")" = 600 ] || fail "the list's file has mode $(stat -c %a "$state")"
start_tool
# What a screen reader hears while the keys go through the menu.
/usr/bin/python3 "$here/suffix_box.py" hear 120 >>"$work/heard" &
pids+=($!)
wait_until 30 test -s "$work/heard" || fail "nothing listens on the accessibility bus"
heard() { grep -qxF "$1" "$work/heard"; }
expect_heard() { wait_until 10 heard "$1" || fail "a screen reader did not hear $1: $(tr '\n' ' ' <"$work/heard")"; }
if [ "$mode" = x11 ]; then
  open_menu; xdotool key s
  expect_heard "1 (无后缀)"
  xdotool key Down Down
  expect_heard "3 jpg"
  [ -z "${RECENT_SHOTS:-}" ] || import -window root "$RECENT_SHOTS/recent-suffixes-linux-$mode.png"
  xdotool key Return
  chosen=jpg
else
  # Qt opens no submenu by key on Wayland: its item, chosen by key and
  # shown in the highlight's colour, opens it under the pointer. Neither
  # keys nor clicks reach a submenu there (Qt 6.4 on weston 10): a click
  # beside the menus closes them, and the box keeps what was typed.
  xdotool type ab
  open_menu; xdotool key s
  expect_heard "最近用过的后缀(S)"
  read -r width height left top <<<"$(shown_area 308cc6)"
  xdotool mousemove $((left + width / 2)) $((top + height / 2))
  xdotool mousemove $((left + width + 20)) $((top + height / 2))
  expect_heard "1 (无后缀)"
  [ -z "${RECENT_SHOTS:-}" ] || import -window root "$RECENT_SHOTS/recent-suffixes-linux-$mode.png"
  xdotool mousemove 1000 100 click 1
  chosen=ab
fi
expect_box "$chosen|${#chosen}" "after a suffix chosen from the menu"
: >"$work/heard"
open_menu; xdotool key s Left Down
expect_heard "清除最近用过的后缀(L)"
xdotool key Return
expect_box "$chosen|${#chosen}" "after the clearing"
xdotool key Up type q
expect_box "${chosen}q|$((${#chosen} + 1))" "after Up with the list cleared"
end_tool
start_tool
xdotool key Up type q
expect_box "q|1" "after Up in a window started after the clearing"
end_tool
echo "the menu offers (无后缀), png and jpg, sets the box, and its clearing holds for the next window"
