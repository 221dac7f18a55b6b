#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The records of the real program's batches, driven with keys typed by
# xdotool and drags from a native X11 source (xdnd-drag): Ctrl+Z goes back
# batch by batch, a batch that renamed nothing keeps the earlier ones, the
# typing since a batch is undone before the batch, and the records outlive
# the window: after Esc, Esc and a new start, in a second window once the
# first has closed, and after a drop ended by SIGKILL. Where the state folder
# cannot be written, each batch says that its undo lasts only until the
# window closes.
#   UndoRecordsTest.sh PROGRAM XDND-DRAG
set -euo pipefail
program=$1 drag=$2

WITH_SESSION_BUS=1 . "$(dirname "$0")/../../scripts/lib/private-display.sh"
. "$(dirname "$0")/../../scripts/lib/private-home.sh"
. "$(dirname "$0")/../../scripts/lib/wait-for-state.sh"
. "$(dirname "$0")/undo-keys.sh"

echo "Typing after a batch is undone first, then the batch"
start_tool
type_suffix png
t=$work/typing
lay "$t" a.txt
drag_onto_tool "$t/a.txt"
focus_tool
xdotool key End type x
wait_until 10 output_is pngx suffix_box || fail "typing x gave $(suffix_box)"
xdotool key End ctrl+z
wait_until 10 output_is png suffix_box || fail "Ctrl+Z after typing left $(suffix_box)"
box_gone || fail "Ctrl+Z after typing showed a box"
expect_holdings "$t" "a.png=a " "after undoing the typing"
undo_key
says 撤销完毕！
expect_holdings "$t" "a.txt=a " "after the second Ctrl+Z"

echo "Three batches, taken back newest first; a fourth Ctrl+Z does nothing"
b=$work/batches
lay "$b" x1.txt x2.txt x3.txt
for n in 1 2 3; do drag_onto_tool "$b/x$n.txt"; done
expect_holdings "$b" "x1.png=x1 x2.png=x2 x3.png=x3 " "after three drags"
undo_key
expect_holdings "$b" "x1.png=x1 x2.png=x2 x3.txt=x3 " "after one Ctrl+Z"
undo_key
expect_holdings "$b" "x1.png=x1 x2.txt=x2 x3.txt=x3 " "after two"
undo_key
expect_holdings "$b" "x1.txt=x1 x2.txt=x2 x3.txt=x3 " "after three"
undo_key_does_nothing "$b" png

echo "A paste or a drop that renames nothing keeps the batch before it"
n=$work/noop
lay "$n" f1.txt f2.txt c.txt k.png
paste_files "$n/f1.txt" "$n/f2.txt"
expect_holdings "$n" "c.txt=c f1.png=f1 f2.png=f2 k.png=k " "after the paste"
paste_files "$n/f1.txt" "$n/f2.txt"
says "其中 2 个未能改名"
undo_key
expect_holdings "$n" "c.txt=c f1.txt=f1 f2.txt=f2 k.png=k " "after Ctrl+Z past the failed paste"
drag_onto_tool "$n/c.txt"
drag_onto_tool "$n/k.png"
says 改名完毕！
undo_key
expect_holdings "$n" "c.txt=c f1.txt=f1 f2.txt=f2 k.png=k " "after Ctrl+Z past a drop of k.png"

echo "After Esc on the box and Esc on the window, a new start takes the batch back"
e=$work/escape
lay "$e" y.txt
"$drag" --timeout 30 --at "$at" "$e/y.txt" >/dev/null
wait_until 30 box_shown || fail "no box after the drag"
xdotool key Escape
wait_until 10 box_gone || fail "Esc left the box up"
close_tool
expect_holdings "$e" "y.png=y " "after the window closed"
state=$XDG_STATE_HOME/batch-suffix
[ "$(stat -c %a "$state")" = 700 ] || fail "the state folder is $(stat -c %a "$state")"
for record in "$state"/*.undo; do
  [ "$(stat -c %a "$record")" = 600 ] || fail "$record is $(stat -c %a "$record")"
done
start_tool
undo_others_key
expect_holdings "$e" "y.txt=y " "after Ctrl+Z in a new window"
close_tool

echo "Two windows: each takes back its own, and the other's once it has closed"
w=$work/windows
lay "$w" a.txt b.txt
start_tool
window_a=$tool pid_a=$tool_pid
type_suffix png
drag_onto_tool "$w/a.txt"
start_tool
xdotool windowmove --sync "$tool" 500 400
place_drops
type_suffix png
drag_onto_tool "$w/b.txt"
expect_holdings "$w" "a.png=a b.png=b " "after a drag in each window"
undo_key
expect_holdings "$w" "a.png=a b.txt=b " "after Ctrl+Z in B"
undo_key_does_nothing "$w" png
window_b=$tool pid_b=$tool_pid
tool=$window_a tool_pid=$pid_a
close_tool
tool=$window_b tool_pid=$pid_b
undo_others_key
expect_holdings "$w" "a.txt=a b.txt=b " "after Ctrl+Z in B once A had closed"
close_tool

echo "A drop of 10,000 files ended by SIGKILL: a new window takes back what was renamed"
k=$work/killed
mkdir "$k"
printf 'untouched' >"$k/bystander.png"
kill_during_long_drop "$k" 00100.png
[ "$renamed" -lt 10000 ] || echo "  (the drop ended before the kill)"
start_tool
undo_others_key
says 撤销完毕！
[ "$box_text" = "${box_text#*未能}" ] || fail "the undo left some: $box_text"
[ "$(find "$k" -name '*.txt' | wc -l)" = 10000 ] || fail "$(find "$k" -name '0*.png' | wc -l) stay renamed"
[ "$(cat "$k/bystander.png")" = untouched ] || fail "the bystander was moved"
undo_key_does_nothing "$k" ""
close_tool

echo "A state folder that cannot be written: the renames work, and the box says so"
u=$work/unwritable
lay "$u" m.txt n.txt
printf 'not a folder' >"$work/state-file"
XDG_STATE_HOME=$work/state-file start_tool
type_suffix png
drag_onto_tool "$u/m.txt"
says 只能在关闭窗口前撤销
drag_onto_tool "$u/n.txt"
says 只能在关闭窗口前撤销
expect_holdings "$u" "m.png=m n.png=n " "after two drags"
undo_key
undo_key
expect_holdings "$u" "m.txt=m n.txt=n " "after two Ctrl+Z"
close_tool
echo "all passed"
