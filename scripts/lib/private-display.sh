# SPDX-License-Identifier: MIT
# Sourced first by a script that needs an X display of its own: runs the
# script once more on a new Xvfb, and inside a session bus of its own when
# the script sets WITH_SESSION_BUS=1 before sourcing this. The display and
# the bus go when the script ends. Xvfb picks a free display number itself
# and tells it (-displayfd): scripts that start at the same moment never
# share one, as they may with xvfb-run -a, which guesses a number first.
# -noreset: a client that leaves (a screen reader's library reading a root
# window property, an xdotool call) would otherwise reset the server when it
# was the only one, and a program connecting in that moment is turned away.
if [ -z "${INSIDE_PRIVATE_DISPLAY:-}" ]; then
  exec 5< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null)
  private_display_server=$!
  if ! read -r -t 30 private_display_number <&5; then
    echo "FAILED: Xvfb did not start" >&2
    exit 1
  fi
  private_display_code=0
  INSIDE_PRIVATE_DISPLAY=1 DISPLAY=:$private_display_number \
    ${WITH_SESSION_BUS:+dbus-run-session --} bash "$0" "$@" || private_display_code=$?
  kill "$private_display_server" 2>/dev/null || true
  wait "$private_display_server" 2>/dev/null || true
  exit "$private_display_code"
fi
