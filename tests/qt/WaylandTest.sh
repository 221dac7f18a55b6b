#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real Linux program as a native Wayland client of a real compositor
# (weston), with QT_QPA_PLATFORM=wayland. What the program asks of the
# compositor is read from its own protocol log (WAYLAND_DEBUG=client): the
# requests it sent, such as xdg_toplevel.set_title, as weston received them.
#   WaylandTest.sh window PROGRAM
#     headless weston: the window comes with its title and a fixed size,
#     and SIGTERM ends the program with exit code 0
#   WaylandTest.sh input PROGRAM WAYLAND-DRAG
#     weston inside Xvfb, driven by xdotool: files put on the Wayland
#     clipboard as text/uri-list are pasted with Ctrl+V and renamed, the box
#     stands as the window's dialog and closes on Return; a drag from a
#     Wayland-native source renames its files and ends towards its source,
#     never as a move;
#     Esc ends the program with exit code 0
#   WaylandTest.sh frame PROGRAM
#     weston inside Xvfb: clicks on the minimise and maximise buttons that
#     Qt's own frame draws, on the window and on its box, leave the program
#     running and each window at its own size; the batch pasted before is
#     then taken back with Ctrl+Z
#   WaylandTest.sh no-plugin PROGRAM PLUGIN-DIR
#     Qt's Wayland plugin hidden (a mount namespace shows Qt's plugin folder
#     without it): the one line names the plugin and its package. Needs root.
set -euo pipefail
mode=$1 program=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/wayland-test.XXXXXX)
pids=()
trap 'end_processes "${pids[@]}"; stop_weston; [ -n "${WAYLAND_KEEP:-}" ] || rm -rf "$work"' EXIT
. "$here/../../scripts/lib/wait-for-state.sh"
. "$here/wayland-session.sh"

logged() { grep -aqE "$1" "$work/program.log"; }
names() { (cd "$1" && ls | tr '\n' ' '); }
# start_program: the program as a Chinese user starts it, its protocol logged.
start_program() {
  LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" 2>"$work/program.log" &
  program_pid=$!
  pids+=("$program_pid")
  wait_until 30 logged 'set_title\("批量修改文件后缀"\)' ||
    { tail -20 "$work/program.log"; fail "no Wayland window with the program's title"; }
  main_toplevel=$(grep -aoE 'xdg_toplevel@[0-9]+\.set_title\("批量修改文件后缀"\)' "$work/program.log" |
    head -1 | sed 's/\..*//')
  echo "the window is $main_toplevel, titled 批量修改文件后缀"
}
# expect_exit_code_0 PID WHAT: waits for a child of this script (killed after 30
# seconds) and fails unless it ended with exit code 0.
expect_exit_code_0() {
  local code=0 watchdog
  # The watchdog takes its sleep with it when it is stopped.
  # A process that has not ended by then shows where it stands first.
  (trap 'kill "$sleeper"; exit' TERM; sleep 30 & sleeper=$!; wait "$sleeper"
   gdb -p "$1" -batch -ex 'thread apply all bt 12' 2>/dev/null | grep -E '^(Thread|#)' >&2
   kill -KILL "$1") 2>/dev/null &
  watchdog=$!
  wait "$1" || code=$?
  kill "$watchdog" 2>/dev/null || true
  [ "$code" -eq 0 ] || fail "$2 ended with exit code $code"
}

case $mode in
window)
  start_weston headless
  start_program
  min=$(grep -aoE "$main_toplevel\.set_min_size\([0-9, ]*\)" "$work/program.log" | tail -1 | sed 's/.*(//')
  max=$(grep -aoE "$main_toplevel\.set_max_size\([0-9, ]*\)" "$work/program.log" | tail -1 | sed 's/.*(//')
  echo "its least and greatest size: ($min and ($max"
  [ -n "$min" ] && [ "$min" = "$max" ] || fail "the window's size is not fixed"
  # The window up as a user sees it, configured by weston and drawn, before
  # the program is asked to end.
  wait_until 30 logged 'xdg_surface@[0-9]+\.ack_configure' || fail "weston never configured the window"
  wait_until 30 logged 'wl_surface@[0-9]+\.attach' || fail "the window was never drawn"
  kill -TERM "$program_pid"
  expect_exit_code_0 "$program_pid" "the program"
  ;;

input)
  drag=$3
  start_weston x11
  mkdir "$work/paste" "$work/drag"
  printf a >"$work/paste/a.txt"
  printf b >"$work/paste/照片 1.jpeg"
  printf c >"$work/drag/c.txt"
  printf d >"$work/drag/d%.txt"
  start_program
  # weston draws the window once the program has drawn it: Qt's frame and
  # the window's face are one light grey.
  wait_until 30 output_above 300 shown_width efefef || fail "the window is not on the screen"
  read -r width height left top <<<"$(shown_area efefef)"
  echo "the window with Qt's frame: ${width}x${height} at $left,$top"
  # Qt's frame: 3 pixels at the sides, a caption bar of 30.
  client_x=$((left + 3)) client_y=$((top + 30))
  click_suffix_box() { xdotool mousemove $((client_x + 150)) $((client_y + 32)) click 1; }
  # The keyboard is the program's: its last keyboard event was an enter.
  has_keyboard() {
    [ "$(grep -aoE 'wl_keyboard@[0-9]+\.(enter|leave)' "$work/program.log" | tail -1 | sed 's/.*\.//')" = enter ]
  }
  # A click on the suffix box, again while weston has not yet handed it the
  # keyboard (a drag source that has just gone may still hold it).
  focus_window() {
    for attempt in 1 2 3 0; do
      [ "$attempt" -ne 0 ] || fail "the window never got the keyboard back"
      click_suffix_box
      ! wait_until 5 has_keyboard || break
    done
  }
  click_suffix_box
  xdotool type png

  # wl-copy takes the keyboard focus while it sets the selection; a click
  # gives it back to the window.
  uris=$(printf 'file://%s\r\n' "$work/paste/a.txt" "$work/paste/%E7%85%A7%E7%89%87%201.jpeg")
  wl-copy --foreground -t text/uri-list "$uris" &
  pids+=($!)
  wait_until 10 sh -c 'wl-paste -l 2>/dev/null | grep -qx text/uri-list' || fail "wl-copy set no selection"
  click_suffix_box
  xdotool key ctrl+v
  wait_until 30 logged 'set_title\("信息："\)' || fail "no box after Ctrl+V"
  box=$(grep -aoE 'xdg_toplevel@[0-9]+\.set_title\("信息："\)' "$work/program.log" | tail -1 | sed 's/\..*//')
  logged "$box\.set_parent\($main_toplevel\)" || fail "the box is not a dialog of the window"
  echo "the box $box has the window $main_toplevel for its parent"
  wait_until 10 output_is "a.png 照片 1.png " names "$work/paste" || fail "pasted: $(names "$work/paste")"
  echo "pasted and renamed: $(names "$work/paste")"
  xdotool mousemove 1023 767 sleep 0.5  # for the picture: the pointer away, the box drawn
  import -window root "$work/box.png"
  [ -z "${WAYLAND_SHOTS:-}" ] || cp "$work/box.png" "$WAYLAND_SHOTS/linux-wayland.png"
  xdotool key Return
  wait_until 10 logged "$box\.destroy\(\)" || fail "the box stays up after Return"

  # drag_files ACTIONS PATH...: a drag from a Wayland-native source that
  # allows those actions, dropped on the window; returns once the source
  # has ended, its last line in $work/drag.out. The source is a test tool,
  # built without the sanitizers even in a sanitized build.
  drag_files() {
    local actions=$1; shift
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
      "$drag" --timeout 90 --actions "$actions" "$@" \
      >"$work/drag.out" 2>"$work/drag.log" &
    drag_pid=$!
    pids+=("$drag_pid")
    wait_until 30 output_above 100 shown_width ff0000 ||
      fail "the drag source is not on the screen: $(cat "$work/drag.out")"
    read -r width height left top <<<"$(shown_area ff0000)"
    # weston may have put the source over the window: the drop goes to a
    # corner of the window's client area that the source leaves free.
    for corner in "20 75" "350 75" "20 8" "350 8" ""; do
      [ -n "$corner" ] || fail "the drag source covers the window"
      read -r drop_x drop_y <<<"$corner"
      drop_x=$((client_x + drop_x)) drop_y=$((client_y + drop_y))
      [ "$drop_x" -ge "$left" ] && [ "$drop_x" -lt $((left + width)) ] &&
        [ "$drop_y" -ge "$top" ] && [ "$drop_y" -lt $((top + height)) ] || break
    done
    from_x=$((left + width / 2)) from_y=$((top + height / 2))
    # The pointer may move on only once weston knows of the drag. A press that
    # comes as the source's window is still taking the pointer can be lost:
    # it is tried again.
    for attempt in 1 2 3 0; do
      [ "$attempt" -ne 0 ] || fail "the drag source started no drag"
      xdotool mousemove "$from_x" "$from_y" sleep 0.1 mousedown 1
      ! wait_until 5 grep -aq 'start_drag' "$work/drag.log" || break
      xdotool mouseup 1
    done
    for step in 1 2 3 4 5 6 7 8; do
      xdotool mousemove $((from_x + (drop_x - from_x) * step / 8)) $((from_y + (drop_y - from_y) * step / 8)) sleep 0.05
    done
    xdotool mouseup 1
    expect_exit_code_0 "$drag_pid" "the drag source"
    echo "the drag source, allowing $actions: $(cat "$work/drag.out")"
  }

  # A drag from a Wayland-native source, which is answered that nothing
  # moved: the renaming is the tool's.
  drag_files copy,move,link "$work/drag/c.txt" "$work/drag/d%.txt"
  # Qt 6.4 finishes every drop on Wayland with the action agreed while
  # dragging (X11 sources hear a refusal): the source allows copy first.
  grep -qxE 'ended action (none|copy)' "$work/drag.out" || fail "the drag did not end with nothing moved"
  wait_until 30 output_is "c.png d%.png " names "$work/drag" || fail "dragged: $(names "$work/drag")"
  echo "dragged and renamed: $(names "$work/drag")"
  wait_until 30 output_is 2 grep -acE 'set_title\("信息："\)' "$work/program.log" || fail "no box after the drop"
  xdotool key Return
  wait_until 10 output_above 1 grep -acE 'xdg_toplevel@[0-9]+\.destroy\(\)' "$work/program.log" ||
    fail "the second box stays up after Return"

  # A source that allows nothing but a move hears no agreement at all: told
  # of a move, it would delete what it takes for its originals.
  printf e >"$work/drag/e.txt"
  drag_files move "$work/drag/e.txt"
  grep -qx 'ended action none' "$work/drag.out" || fail "a drag that allows only a move was agreed to"
  [ "$(names "$work/drag")" = "c.png d%.png e.txt " ] || fail "after the move-only drag: $(names "$work/drag")"

  focus_window
  xdotool key Escape
  expect_exit_code_0 "$program_pid" "the program"
  ;;

frame)
  start_weston x11
  mkdir "$work/paste"
  printf a >"$work/paste/a.txt"
  start_program
  alive() { kill -0 "$program_pid" 2>/dev/null || { tail -5 "$work/program.log"; fail "the program ended"; }; }
  count() { grep -acE "$1" "$work/program.log" || true; }
  # main_window: its place on the screen, with Qt's frame, into $left $top
  # $right (weston places a window anew each time it is shown).
  main_window() {
    wait_until 30 output_above 300 shown_width efefef || fail "the window is not on the screen"
    read -r width height left top <<<"$(shown_area efefef)"
    right=$((left + width))
  }
  # Qt's frame: the buttons at the right of a caption bar of 30 pixels,
  # minimise, maximise and close, 23 pixels apart.
  click_frame_button() {
    local offset
    case $1 in minimise) offset=63 ;; maximise) offset=40 ;; esac
    xdotool mousemove $(($2 - offset)) $(($3 + 15)) click 1
  }
  # frame_buttons TOPLEVEL TITLE RIGHT TOP: maximise, then minimise. The
  # window comes back from each at its own size, and still has its title.
  frame_buttons() {
    local toplevel=$1 title=$2 shown
    click_frame_button maximise "$3" "$4"
    wait_until 10 logged "$toplevel\.unset_maximized\(\)" || { alive; fail "$title stays maximised"; }
    wait_until 10 sh -c "grep -aoE '$toplevel\.set_(min|max)_size\([0-9, ]*\)' '$work/program.log' | tail -2 |
      sed 's/.*(//' | uniq | wc -l | grep -qx 1" || fail "$title is no longer of fixed size"
    alive
    echo "$title: maximised and back"
    shown=$(count "set_title\(\"$title\"\)")
    click_frame_button minimise "$3" "$4"
    wait_until 10 output_above "$shown" count "set_title\(\"$title\"\)" || { alive; fail "$title stays minimised"; }
    alive
    echo "$title: minimised and shown again"
  }

  main_window
  frame_buttons "$main_toplevel" 批量修改文件后缀 "$right" "$top"
  main_window
  xdotool mousemove $((left + 150)) $((top + 62)) click 1
  xdotool type png
  uris=$(printf 'file://%s\r\n' "$work/paste/a.txt")
  wl-copy --foreground -t text/uri-list "$uris" &
  pids+=($!)
  wait_until 10 sh -c 'wl-paste -l 2>/dev/null | grep -qx text/uri-list' || fail "wl-copy set no selection"
  xdotool mousemove $((left + 150)) $((top + 62)) click 1 key ctrl+v
  wait_until 30 logged 'set_title\("信息："\)' || fail "no box after Ctrl+V"
  wait_until 10 output_is "a.png " names "$work/paste" || fail "pasted: $(names "$work/paste")"

  # Where weston put the box: the pointer, brought over what of the window's
  # colour is on the screen outside the window, enters the box's surface at
  # a point that the program is told of.
  box=$(grep -aoE 'xdg_toplevel@[0-9]+\.set_title\("信息："\)' "$work/program.log" | tail -1 | sed 's/\..*//')
  box_xdg=$(grep -aoE "xdg_surface@[0-9]+\.get_toplevel\(new id $box\)" "$work/program.log" | sed 's/\..*//')
  box_surface=$(grep -aoE "get_xdg_surface\(new id $box_xdg, wl_surface@[0-9]+\)" "$work/program.log" |
    sed 's/.*, //; s/)//')
  box_width=$(grep -aoE "$box_xdg\.set_window_geometry\([0-9, ]*\)" "$work/program.log" | tail -1 |
    sed -E 's/.*\([0-9]+, [0-9]+, ([0-9]+), [0-9]+\)/\1/')
  box_spot() {
    xdotool mousemove 1023 767 sleep 0.2  # weston's next frame
    import -window root "$work/box.png"
    convert "$work/box.png" -crop 1016x760+0+0 +repage -fill "#$weston_background" \
      -draw "rectangle $left,$top $((right - 1)),$((top + height - 1))" +opaque "#efefef" -trim \
      -format '%[fx:int(page.x + w / 2)] %[fx:int(page.y + h / 2)] %w' info:
  }
  box_drawn() { read -r cx cy spot_width <<<"$(box_spot)"; [ "$spot_width" -gt 20 ]; }
  wait_until 10 box_drawn || fail "the box is not on the screen"
  enters() { grep -aoE "wl_pointer@[0-9]+\.enter\([0-9]+, $box_surface, [0-9.]+, [0-9.]+\)" "$work/program.log"; }
  entered() { enters | tail -1; }
  enter_count() { enters | wc -l; }
  # Under load the picture may be taken before weston has drawn the box
  # where it stays: the spot is looked for again until the pointer, moved
  # there, is seen entering the box.
  point_at_box() {
    local before
    box_drawn || return 1
    before=$(enter_count)
    xdotool mousemove "$cx" "$cy"
    wait_until 3 output_above "$before" enter_count
  }
  wait_until 30 point_at_box || fail "the pointer never entered the box"
  read -r local_x local_y <<<"$(entered | sed 's/.*, \([0-9]*\)\.[0-9]*, \([0-9]*\)\.[0-9]*)/\1 \2/')"
  box_left=$((cx - local_x)) box_top=$((cy - local_y))
  echo "the box $box: ${box_width} wide at $box_left,$box_top"
  frame_buttons "$box" "信息：" $((box_left + box_width)) "$box_top"
  # The picture: both windows back at their own size, the box shown afresh.
  wait_until 10 box_drawn || fail "the box is not on the screen again"
  [ -z "${WAYLAND_SHOTS:-}" ] || convert "$work/box.png" -crop 1024x768+0+0 +repage "$WAYLAND_SHOTS/linux-wayland-frame.png"

  # The box shown afresh, with the keyboard, is closed with Return.
  box=$(grep -aoE 'xdg_toplevel@[0-9]+\.set_title\("信息："\)' "$work/program.log" | tail -1 | sed 's/\..*//')
  xdotool key Return
  wait_until 10 logged "$box\.destroy\(\)" || fail "the box stays up after Return"
  [ "$(names "$work/paste")" = "a.png " ] || fail "after the box: $(names "$work/paste")"
  main_window
  xdotool mousemove $((left + 150)) $((top + 62)) click 1 key ctrl+z
  wait_until 10 output_is "a.txt " names "$work/paste" || fail "Ctrl+Z took nothing back: $(names "$work/paste")"
  echo "taken back with Ctrl+Z: $(names "$work/paste")"
  alive
  ;;

no-plugin)
  plugins=$3
  if [ "$(id -u)" -ne 0 ] || ! unshare --mount true 2>/dev/null; then
    echo "skipped: hiding a plugin needs root and mount namespaces"
    exit 77
  fi
  start_weston headless
  mkdir "$work/platforms"
  find "$plugins/platforms" -maxdepth 1 -name '*.so' ! -name 'libqwayland*' -exec cp {} "$work/platforms/" \;
  expected='batch-suffix: cannot open the window: the Qt platform plugin "wayland" is not installed (install the package qt6-wayland)'
  # asked for, and Qt's own choice where a Wayland display is named
  for asked in wayland ""; do
    code=0
    unshare --mount --propagation private sh -c 'mount --bind "$1" "$2/platforms" && shift 2 && exec "$@"' sh \
      "$work/platforms" "$plugins" env LANG=C.UTF-8 QT_QPA_PLATFORM="$asked" "$program" >"$work/out" 2>"$work/err" ||
      code=$?
    echo "QT_QPA_PLATFORM=$asked: exit code $code, $(cat "$work/err")"
    [ "$code" -eq 1 ] || fail "exit code $code"
    [ "$(cat "$work/err")" = "$expected" ] || fail "the line does not name the missing plugin"
  done
  ;;
esac
echo "passed: $mode"
