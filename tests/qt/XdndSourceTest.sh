#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drags from a real native X11 source in another process (xdnd-drag) onto the
# real Linux program. Every drag must end properly towards its source: a
# drop hears XdndFinished while the renames and their box are still to come
# or still up, and a drag that arrives meanwhile, during the box or during a
# long drop, is refused and, when its source drops all the same, finished.
#   XdndSourceTest.sh PROGRAM XDND-DRAG
set -euo pipefail
program=$1 drag=$2

. "$(dirname "$0")/../../scripts/lib/private-display.sh"

. "$(dirname "$0")/../../scripts/lib/private-home.sh"

. "$(dirname "$0")/../../scripts/lib/wait-for-state.sh"
# drag_expect NAME EXPECTED-LINES [xdnd-drag arguments...]: one drag, whose
# source must have ended with exactly these lines after its "target" line.
drag_expect() {
  local name=$1 expected=$2; shift 2
  local seen
  seen=$("$drag" --timeout 10 --at "$at" "$@" | grep -v '^target ' | sed 's/ after .*//') ||
    fail "$name: the drag did not end: $seen"
  echo "$name: $(tr '\n' ';' <<<"$seen")"
  [ "$seen" = "$expected" ] || fail "$name: expected $(tr '\n' ';' <<<"$expected")"
}
names() { (cd "$1" && ls | tr '\n' ' '); }

QT_QPA_PLATFORM=xcb "$program" &
pids+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --name '批量修改文件后缀' | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
at=$((X + 300)),$((Y + 75))  # on the hint below the suffix box
xdotool type png

# A drop whose box then stays up: its source is finished without waiting
# for anyone to answer the box, and two more drags meanwhile are refused.
mkdir "$work/few"
printf A > "$work/few/a.txt"
printf B > "$work/few/b.txt"
printf C > "$work/few/c.txt"
drag_expect "first drop" $'status accepted action copy\nfinished refused action none' \
  "$work/few/a.txt" "$work/few/b.txt"
wait_until 10 box_shown || fail "no completion box"
drag_expect "a drag while the box is up" $'status refused action none\nleft' "$work/few/c.txt"
drag_expect "a drop while the box is up" $'status refused action none\nfinished refused action none' \
  --drop-anyway "$work/few/c.txt"
box_shown || fail "the box went away by itself"
xdotool key Return
wait_until 10 box_gone || fail "the box stays up"
[ "$(names "$work/few")" = "a.png b.png c.txt " ] || fail "after the drops: $(names "$work/few")"

# A drop that runs a while, and a second one that comes during it.
mkdir "$work/many" "$work/other"
(cd "$work/many" && seq -f 'f%05g.txt' 30000 | xargs touch)
printf D > "$work/other/d.txt"
# Names relative to the folder keep the command line short.
(cd "$work/many" && exec "$drag" --timeout 10 --at "$at" f*) >"$work/long-drop.out" &
long_drop=$!
pids+=("$long_drop")
drop_running() { compgen -G "$work/many/*.png" >/dev/null && box_gone; }
wait_until 10 drop_running || fail "no long drop seen running"
drag_expect "a drop during the long drop" $'status refused action none\nfinished refused action none' \
  --drop-anyway "$work/other/d.txt"
wait "$long_drop" || fail "the long drop's source did not end: $(cat "$work/long-drop.out")"
grep -q '^finished refused action none' "$work/long-drop.out" || fail "long drop: $(cat "$work/long-drop.out")"
wait_until 60 box_shown || fail "no box after the long drop"
xdotool key Return
wait_until 10 box_gone || fail "the box stays up"
[ "$(ls "$work/many" | grep -c '\.png$')" = 30000 ] || fail "not every file of the long drop renamed"
[ "$(names "$work/other")" = "d.txt " ] || fail "the drop during the long drop renamed: $(names "$work/other")"

xdotool key Escape
wait "${pids[0]}" || fail "exit code $?"
pids=()
echo "every drag ended towards its source"
