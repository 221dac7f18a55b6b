#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Which batch the real program's Ctrl+Z takes back, driven with keys typed
# by xdotool and drags from a native X11 source (xdnd-drag). A window that
# has looked (every z typed asks) holds nothing: the batch of a window that
# ended later goes back first, after a question that names it, answered 否
# and then 是. Damaged records beside the real ones are passed over and
# removed. A batch made under a clock one day behind is still the newest.
#   UndoChoiceTest.sh PROGRAM XDND-DRAG
set -euo pipefail
program=$1 drag=$2

WITH_SESSION_BUS=1 . "$(dirname "$0")/../../scripts/lib/private-display.sh"
. "$(dirname "$0")/../../scripts/lib/private-home.sh"
. "$(dirname "$0")/../../scripts/lib/wait-for-state.sh"
. "$(dirname "$0")/undo-keys.sh"
state=$XDG_STATE_HOME/batch-suffix

batch_in_window_that_ends() {
  start_tool
  type_suffix png
  drag_onto_tool "$1"
  close_tool
}
# Ctrl+Z: the question says each of the texts given, and is answered 是.
asks_about() {
  focus_tool
  xdotool key ctrl+z
  answer_question "Ctrl+Z" Return
  for text in "$@"; do says "$text"; done
  answer_box "the question"
}

echo "A look claims nothing: typed zip, then another window's batch is the one asked about"
lay "$work/旧" a.txt
lay "$work/新" b.txt
batch_in_window_that_ends "$work/旧/a.txt"
start_tool
window_w=$tool pid_w=$tool_pid
focus_tool
xdotool type zip  # into the empty box: every z asks what Ctrl+Z would take back
typed() { [ "$(suffix_box)" = zip ]; }
wait_until 10 typed || fail "typing zip gave $(suffix_box)"
xdotool key End BackSpace BackSpace BackSpace
batch_in_window_that_ends "$work/新/b.txt"
tool=$window_w tool_pid=$pid_w
# Newer than both, and no records at all.
printf 'not a record' >"$state/ffffffffffffff00-00000001.undo"
: >"$state/ffffffffffffff01-00000001.undo"
focus_tool
xdotool key ctrl+z
answer_question "Ctrl+Z" Escape
says "在“新”中改名的 1 个文件和文件夹？"
wait_until 10 box_gone || fail "否 left the question up"
expect_holdings "$work/新" "b.png=b " "after 否"
xdotool key ctrl+z
answer_question "Ctrl+Z" Return
says "在“新”中改名的 1 个文件和文件夹？"
answer_box "是"
says "撤销完毕！已改回原名 1 个。"
expect_holdings "$work/新" "b.txt=b " "after 是"
expect_holdings "$work/旧" "a.png=a " "the older batch, after 是"
undo_others_key
expect_holdings "$work/旧" "a.txt=a " "after the second Ctrl+Z"
wait_until 10 no_records || fail "records are left: $(ls "$state")"
close_tool

echo "A batch made under a clock one day behind is still the newest"
lay "$work/今天" p.txt
lay "$work/昨天" q.txt
batch_in_window_that_ends "$work/今天/p.txt"
# libfaketime itself, not the faketime command, which would start the
# program as a child of its own.
faketime_lib=$(find /usr/lib -name libfaketimeMT.so.1 | head -1)
[ -n "$faketime_lib" ] || fail "libfaketime is not installed"
tool_prefix="env LD_PRELOAD=$faketime_lib FAKETIME=-1d" batch_in_window_that_ends "$work/昨天/q.txt"
start_tool
asks_about "撤销 $(date -d yesterday +'%m-%d') " "在“昨天”中改名"
expect_holdings "$work/昨天" "q.txt=q " "after one Ctrl+Z"
expect_holdings "$work/今天" "p.png=p " "the batch made first, after one Ctrl+Z"
undo_others_key
expect_holdings "$work/今天" "p.txt=p " "after two"
close_tool
echo "all passed"
