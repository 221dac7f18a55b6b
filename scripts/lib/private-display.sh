# SPDX-License-Identifier: MIT
# Sourced first by a script that needs an X display of its own: runs the
# script once more inside xvfb-run, and inside a session bus of its own when
# the script sets WITH_SESSION_BUS=1 before sourcing this. The display and
# the bus go when the script ends.
if [ -z "${INSIDE_PRIVATE_DISPLAY:-}" ]; then
  INSIDE_PRIVATE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" \
    ${WITH_SESSION_BUS:+dbus-run-session --} bash "$0" "$@"
fi
