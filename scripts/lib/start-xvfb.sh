# SPDX-License-Identifier: MIT
# start_xvfb SCREEN: a new Xvfb (SCREEN as WIDTHxHEIGHTxDEPTH) on a display
# number that it picks itself and tells (-displayfd): scripts that start at
# the same moment never share one, as they may with xvfb-run -a, which
# guesses a number first. -noreset: a client that leaves (a screen reader's
# library reading a root window property, an xdotool call) would otherwise
# reset the server when it was the only one, and a program connecting in
# that moment is turned away. Sets xvfb_pid and xvfb_display (":N");
# returns 1 when the server has not answered within 30 s.
start_xvfb() {
  local told
  exec {told}< <(exec Xvfb -displayfd 1 -screen 0 "$1" -nolisten tcp -noreset 2>/dev/null)
  xvfb_pid=$!
  read -r -t 30 xvfb_display <&"$told" || return 1
  xvfb_display=:$xvfb_display
}
