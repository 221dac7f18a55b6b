# SPDX-License-Identifier: MIT
# Sourced by the scripts that drive the real program: how they fail, and the
# one way they wait, for a state they can see, never for a length of time.

fail() { echo "FAILED: $*" >&2; exit 1; }
# wait_until SECONDS COMMAND...: asks again every few milliseconds until the
# command succeeds, for at most SECONDS; never waits longer than the state
# takes to come.
wait_until() {
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.02
  done
}
# The program's completion box, up or gone.
box_shown() { xdotool search --onlyvisible --name '^信息：$' >/dev/null; }
box_gone() { ! box_shown; }
