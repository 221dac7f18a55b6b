#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SIGTERM, SIGINT and SIGHUP sent to the real Linux program. While it only
# shows its window, each ends it as a close does: window gone, exit code 0;
# so do SIGTERM and a window manager's close while the suffix box's menu is
# open.
# During a long drop from a real drag source, sent once the window shows its
# progress: the drop stops, no box comes, every file keeps one name, and the
# program ends with code 0.
#   SignalEndsProgramTest.sh PROGRAM XDND-DRAG SEND-CLOSE
set -euo pipefail
program=$(realpath "$1") drag=$(realpath "$2") send_close=$(realpath "$3")

WITH_SESSION_BUS=1 . "$(dirname "$0")/../../scripts/lib/private-display.sh"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Job control: a background job of a script would otherwise start with
# SIGINT ignored, and the program leaves an ignored signal ignored.
set -m

. "$(dirname "$0")/../../scripts/lib/wait-for-state.sh"
# start: the program, its window shown; sets pid and window.
start() {
  QT_QPA_PLATFORM=xcb "$program" &
  pid=$!
  # Asked again until found: a search that meets the last program's window
  # as it goes fails with an X error.
  shown() { window=$(xdotool search --onlyvisible --pid "$pid" --name '批量修改文件后缀' 2>/dev/null | head -1); [ -n "$window" ]; }
  wait_until 30 shown || fail "the window did not come"
}
# signal_ends_it NAME SIGNAL: sends it, and the program must end with code 0.
signal_ends_it() {
  kill -s "$2" "$pid"
  ends_with_code_0 "$1"
}
ends_with_code_0() {
  local status=0
  timeout 30 tail --pid="$pid" -f /dev/null || fail "$1: still running"
  wait "$pid" || status=$?
  echo "$1: exit code $status"
  [ "$status" -eq 0 ] || fail "$1: exit code $status"
  if xdotool getwindowname "$window" >/dev/null 2>&1; then fail "$1: window left"; fi
}

for signal in TERM INT HUP; do
  start
  signal_ends_it "SIG$signal with the window shown" "$signal"
done

# The suffix box's menu runs a loop of its own, which must end before the
# window goes: for a signal, and for a window manager's close.
windows() { xdotool search --onlyvisible --pid "$pid" '' 2>/dev/null | wc -l; }
for way in SIGTERM WM_DELETE_WINDOW; do
  start
  alone=$(windows)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + 100)) $((Y + 20)) click 3
  wait_until 10 output_above "$alone" windows || fail "the suffix box's menu did not open"
  if [ "$way" = SIGTERM ]; then kill -TERM "$pid"; else "$send_close" "$window"; fi
  ends_with_code_0 "$way with the suffix box's menu open"
done

# The launcher's signals, as a dock hears them: the window shows progress.
dbus-monitor --session "type='signal',interface='com.canonical.Unity.LauncherEntry'" >"$work/launcher" &
wait_until 10 test -s "$work/launcher" || fail "dbus-monitor did not start"
progress_shown() { grep -q 'boolean true' "$work/launcher"; }

# Enough files for the drop to outlast its quiet first half second by far;
# short relative names keep the source's command line within bounds.
files=80000
mkdir "$work/many"
(cd "$work/many" && seq -f 'f%05g' "$files" | xargs touch)
start
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool type png
(cd "$work/many" && "$drag" --timeout 10 --at $((X + 300)),$((Y + 75)) f*) >"$work/drag.out"
wait_until 30 progress_shown || fail "no progress shown during the drop"
signal_ends_it "SIGTERM during a long drop" TERM
entries=$(ls "$work/many" | wc -l)
renamed=$(ls "$work/many" | grep -c '^f[0-9]*\.png$' || true)
kept=$(ls "$work/many" | grep -c '^f[0-9]*$' || true)
echo "SIGTERM during a long drop: $renamed renamed, $kept kept, $entries entries"
[ "$((renamed + kept))" -eq "$files" ] && [ "$entries" -eq "$files" ] ||
  fail "a file under two names, or something left beside the files"
[ "$renamed" -lt "$files" ] || fail "the drop was not stopped"
