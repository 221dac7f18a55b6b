# SPDX-License-Identifier: MIT
# Sourced first by a script that needs an X display of its own: runs the
# script once more on a new Xvfb, and inside a session bus of its own when
# the script sets WITH_SESSION_BUS=1 before sourcing this. The display and
# the bus go when the script ends (the display from start-xvfb.sh).
if [ -z "${INSIDE_PRIVATE_DISPLAY:-}" ]; then
  . "$(dirname "${BASH_SOURCE[0]}")/start-xvfb.sh"
  if ! start_xvfb 1024x768x24; then
    echo "FAILED: Xvfb did not start" >&2
    exit 1
  fi
  private_display_code=0
  INSIDE_PRIVATE_DISPLAY=1 DISPLAY=$xvfb_display \
    ${WITH_SESSION_BUS:+dbus-run-session --} bash "$0" "$@" || private_display_code=$?
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  exit "$private_display_code"
fi
