# SPDX-License-Identifier: MIT
# Sourced by the scripts that drive the real program: how they fail, and the
# one way they wait, for a state they can see, never for a length of time.

# A script that keeps the program's own output in $tool_log has its end
# shown with the failure: a sanitizer's report is often the cause.
fail() {
  echo "FAILED: $*" >&2
  if [ -s "${tool_log:-}" ]; then echo "the program's last words:" >&2; tail -n 40 "$tool_log" >&2; fi
  exit 1
}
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
# For wait_until, which runs its command anew each time; a "$(...)" in its
# arguments would be read only once, before the wait.
#   output_is TEXT COMMAND...      the command prints TEXT
#   output_above NUMBER COMMAND... the command prints a number above NUMBER
output_is() { [ "$("${@:2}")" = "$1" ]; }
output_above() { [ "$("${@:2}")" -gt "$1" ]; }
# The Linux program's completion box, an X window, up or gone.
box_shown() { xdotool search --onlyvisible --name '^信息：$' >/dev/null; }
box_gone() { ! box_shown; }
# For the scripts that drive the Windows program from the project's root,
# with $prefix the build's Wine prefix and $desktop the name of the virtual
# desktop they started: what that desktop shows.
#   wine_shown TITLE [X Y]   a window of that title is up (at that point)
#   wine_menu_shown          a menu is open
#   wine_files_copied        files are on the clipboard
wine_probe() {
  scripts/wine-run.sh "$prefix" "$PWD/build/windows/tests/desktop-probe.exe" "$desktop" "$@" 2>/dev/null
}
wine_shown() { wine_probe shown "$@"; }
wine_gone() { ! wine_probe shown "$@"; }
wine_menu_shown() { wine_probe menu-shown; }
wine_files_copied() { wine_probe files-copied; }
