# SPDX-License-Identifier: MIT
# Sourced by the scripts that drive the real program's undo with keys typed
# by xdotool: after private-display.sh, private-home.sh and
# wait-for-state.sh, with $program the program and $drag xdnd-drag. $tool is
# the window that keys go to.

# Every entry with what it holds: "name=content" or "name/".
holdings() {
  (cd "$1" && for entry in $(ls | LC_ALL=C sort); do
     if [ -d "$entry" ]; then printf '%s/ ' "$entry"; else printf '%s=%s ' "$entry" "$(cat "$entry")"; fi
   done)
}
expect_holdings() { [ "$(holdings "$1")" = "$2" ] || fail "$3: $(holdings "$1")"; }
# Files in a folder, each holding its name without the ending.
lay() { mkdir -p "$1"; for name in "${@:2}"; do printf '%s' "${name%%.*}" >"$1/$name"; done; }
# Starts the program and makes its window $tool, with $at a point on its hint
# below the suffix box, where drags are dropped. $tool_prefix, if set, is a
# command that runs the program (faketime and its options).
start_tool() {
  # shellcheck disable=SC2086  # the prefix is words
  tool_log=$work/tool.log
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ${tool_prefix:-} "$program" 2>>"$tool_log" &
  pids+=($!)
  tool_pid=$!
  tool=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$tool_pid" --name '批量修改文件后缀' | head -1)
  [ -n "$tool" ] || fail "the window never showed"
  place_drops
}
place_drops() {
  eval "$(xdotool getwindowgeometry --shell "$tool")"
  at=$((X + 300)),$((Y + 75))
}
has_focus() { [ "$(xdotool getwindowfocus)" = "$tool" ]; }
focus_tool() {
  xdotool windowfocus --sync "$tool"
  wait_until 10 has_focus || fail "the tool never had the focus"
}
# The box that a drop, a paste or an undo ends with: its text, as a screen
# reader reads it, then answered with Enter.
answer_box() {
  wait_until 30 box_shown || fail "no box after $1"
  read_box() { box_text=$(/usr/bin/python3 "$(dirname "$0")/box_text.py") && [ "$box_text" != "${box_text#*完毕}" ]; }
  wait_until 10 read_box || fail "the box after $1 could not be read"
  xdotool key Return
  wait_until 10 box_gone || fail "the box stays up"
}
# The question before another window's batch goes back, or before entries
# are given up: its text in $box_text, then answered with a key (Return: 是,
# Escape: 否). A box that follows is the caller's.
answer_question() {
  wait_until 30 box_shown || fail "no question after $1"
  read_question() { box_text=$(/usr/bin/python3 "$(dirname "$0")/box_text.py") && [ "$box_text" != "${box_text#*？}" ]; }
  wait_until 10 read_question || fail "the question after $1 could not be read"
  xdotool key "$2"
}
close_tool() {
  focus_tool
  xdotool key Escape
  wait "$tool_pid" || fail "exit code $?"
}
# No undo record is left in the state folder (once the last undo has ended).
no_records() { [ -z "$(find "$XDG_STATE_HOME/batch-suffix" -name '*.undo')" ]; }
says() { [ "$box_text" != "${box_text#*"$1"}" ] || fail "the box says: $box_text"; }
# What the suffix box holds, read through the clipboard.
suffix_box() { xdotool key ctrl+a ctrl+c; xclip -selection clipboard -o; }
# Types the suffix over whatever the box holds, and waits until it shows.
type_suffix() {
  focus_tool
  xdotool key ctrl+a type "$1"
  shows() { [ "$(suffix_box)" = "$1" ]; }
  wait_until 10 shows "$1" || fail "the suffix box reads $(suffix_box), not $1"
}
undo_key() { focus_tool; xdotool key ctrl+z; answer_box "Ctrl+Z"; }
# Ctrl+Z on a batch of a window that has ended: the question, answered 是.
undo_others_key() {
  focus_tool
  xdotool key ctrl+z
  answer_question "Ctrl+Z" Return
  answer_box "the question"
}
drag_onto_tool() {
  "$drag" --timeout 30 --at "$at" "$@" >/dev/null
  answer_box "the drag"
}
paste_files() {
  printf 'copy' >"$work/copied.list"
  for path in "$@"; do printf '\nfile://%s' "$path" >>"$work/copied.list"; done
  xclip -quiet -selection clipboard -t x-special/gnome-copied-files -i "$work/copied.list" 2>/dev/null &
  offering=$!
  offered() { xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -qx x-special/gnome-copied-files; }
  wait_until 10 offered || fail "the clipboard owner never offered its files"
  focus_tool
  xdotool key ctrl+v
  answer_box "Ctrl+V"
  kill "$offering" 2>/dev/null || true
}
# A drop of 10,000 files into folder $1 of the window started now, with
# suffix png, ended by SIGKILL once the file $2 of it is renamed; $renamed
# says how many were.
kill_during_long_drop() {
  local k=$1
  mkdir -p "$k"
  (cd "$k" && seq -f '%05g.txt' 1 10000 | xargs touch)
  seq -f "$k/%05g.txt" 1 10000 >"$work/paths"
  start_tool
  type_suffix png
  "$drag" --timeout 60 --at "$at" --paths-from "$work/paths" >/dev/null &
  local dragging=$!
  wait_until 60 test -e "$k/$2" || fail "the drop never got to $2"
  kill -KILL "$tool_pid"
  wait "$tool_pid" 2>/dev/null || true
  wait "$dragging" 2>/dev/null || true
  renamed=$(find "$k" -name '0*.png' | wc -l)
  echo "  $renamed of 10000 renamed when the program was killed"
}
# A further Ctrl+Z that must do nothing: no box, no file moved.
undo_key_does_nothing() {
  local before
  before=$(holdings "$1")
  focus_tool
  xdotool key ctrl+z
  # Typed after it, End and a key show when the Ctrl+Z has been handled.
  xdotool key End type q
  typed_after() { [ "$(suffix_box)" = "$2q" ]; }
  wait_until 10 typed_after "$@" || fail "the box reads $(suffix_box), not $2q"
  xdotool key End BackSpace
  box_gone || fail "the Ctrl+Z showed a box"
  expect_holdings "$1" "$before" "after a Ctrl+Z with nothing left"
}
