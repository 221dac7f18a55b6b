# SPDX-License-Identifier: MIT
# Sourced by the tests on a Wayland compositor: a weston of the test's own,
# with its own XDG_RUNTIME_DIR (mode 0700) and socket, on a plain background
# without a panel, so that a screenshot shows where its windows are. weston
# places new windows where it likes and no client can ask it where.
#   start_weston headless   no seat: nothing can type or point
#   start_weston x11        inside a private Xvfb, whose pointer and keys
#                           xdotool drives into weston's seat
# Needs $work (a folder the test removes) and wait-for-state.sh; the caller's
# EXIT trap must call stop_weston.

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/start-xvfb.sh"

weston_background=336699
weston_pids=()

# end_processes PID...: asks them to end, and makes them after 5 seconds.
end_processes() {
  [ "$#" -gt 0 ] || return 0
  kill "$@" 2>/dev/null || true
  local deadline=$((SECONDS + 5)) pid
  for pid in "$@"; do
    while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
  done
}
stop_weston() {
  end_processes "${weston_pids[@]}"
  weston_pids=()
}

weston_output_shown() {
  local id
  id=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -1)
  [ -n "$id" ] && xwininfo -id "$id" | grep -q 'Map State: IsViewable'
}

start_weston() {
  local backend=$1
  export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=wl-batch-suffix-$$
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  # No fade from black at start, and windows drawn at once, as they are.
  # No on-screen keyboard: weston shows its own below a focused edit box,
  # where the tests' clicks and keys would type into it.
  printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff%s\npanel-position=none\n%s\n[input-method]\npath=\n' \
    "$weston_background" "startup-animation=none
animation=none
close-animation=none" >"$work/weston.ini"
  local options=(--config="$work/weston.ini" --socket="$WAYLAND_DISPLAY" --idle-time=0)
  if [ "$backend" = x11 ]; then
    # A screen larger than weston's, so that the pointer can come into it.
    start_xvfb 1100x800x24 || fail "Xvfb did not start"
    weston_pids+=("$xvfb_pid")
    export DISPLAY=$xvfb_display
    options+=(--backend=x11-backend.so --width=1024 --height=768 --use-pixman)
  else
    unset DISPLAY
    options+=(--backend=headless-backend.so)
  fi
  weston "${options[@]}" >"$work/weston.log" 2>&1 &
  weston_pids=("$!" "${weston_pids[@]}")
  wait_until 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || { cat "$work/weston.log"; fail "weston did not start"; }
  if [ "$backend" = x11 ]; then
    # weston's seat takes the X pointer when it enters weston's window; with
    # no window manager, the keys go where the pointer is.
    wait_until 30 weston_output_shown || fail "weston shows no output"
    xdotool mousemove 1090 790 sleep 0.1 mousemove 1023 767
  fi
}

# The bounding box of everything on weston's screen but its background, as
# "WIDTH HEIGHT X Y" (X11 backend only). With a colour, only what has it.
# weston draws the pointer into the picture: it is put in the last pixel,
# which is left out.
shown_area() {
  local also=${1:+-fill "#$weston_background" +opaque "#$1"}
  xdotool mousemove 1023 767 sleep 0.2  # weston's next frame
  # shellcheck disable=SC2086 # the option is a list of words, or none
  import -window root png:- | convert png:- -crop 1016x760+0+0 +repage $also -bordercolor "#$weston_background" -border 1 -trim \
    -format '%wx%h%O' info: | sed 's/+\([0-9]*\)+\([0-9]*\)$/ \1 \2/' |
    { read -r size x y; echo "${size%x*} ${size#*x} $((x - 1)) $((y - 1))"; }
}
# shown_width COLOUR: how wide what has that colour spreads on the screen.
shown_width() { shown_area "$1" | cut -d' ' -f1; }
