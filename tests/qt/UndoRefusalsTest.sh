#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the real program's undo keeps, on real mounts, with keys typed by
# xdotool and drags from a native X11 source (xdnd-drag): a batch refused by
# a read-only bind mount stays next, a retry in vain asks before giving it
# up (否), and it goes back once the mount is writable, the older batch
# untouched meanwhile; at the bound of 20 batches a paste that renames
# nothing removes no record; and on a small state disk that fills, each
# batch says its record is not whole there, and after a kill a new window
# takes back what the disk holds.
#   UndoRefusalsTest.sh PROGRAM XDND-DRAG
set -euo pipefail
program=$1 drag=$2
[ "$(id -u)" -eq 0 ] || { echo "skipped: mounting needs root"; exit 77; }

WITH_SESSION_BUS=1 . "$(dirname "$0")/../../scripts/lib/private-display.sh"
. "$(dirname "$0")/../../scripts/lib/private-home.sh"
. "$(dirname "$0")/../../scripts/lib/wait-for-state.sh"
. "$(dirname "$0")/undo-keys.sh"
state=$XDG_STATE_HOME/batch-suffix
# The mounts go before the folder that holds them.
mounts=()
unmount_all() { for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null || true; done; mounts=(); }
trap "unmount_all; $(trap -p EXIT | sed "s/^trap -- '//; s/' EXIT\$//")" EXIT
records() { find "$state" -name '*.undo' -printf '%f\n' | sort; }

echo "A read-only mount keeps the batch next; a retry in vain asks; the older batch waits"
lay "$work/older" o.txt
lay "$work/ro" r1.txt r2.txt
start_tool
type_suffix png
drag_onto_tool "$work/older/o.txt"
drag_onto_tool "$work/ro/r1.txt" "$work/ro/r2.txt"
mount --bind "$work/ro" "$work/ro"
mounts+=("$work/ro")
mount -o remount,bind,ro "$work/ro"
undo_key
says "2 个暂时未能撤销，仍留在记录中，再按 Ctrl+Z 可再试"
expect_holdings "$work/ro" "r1.png=r1 r2.png=r2 " "after the refused undo"
focus_tool
xdotool key ctrl+z
answer_question "the retry" Escape
says "放弃撤销这些文件和文件夹吗？"
wait_until 10 box_gone || fail "否 left the question up"
unmount_all
undo_key
says "撤销完毕！已改回原名 2 个。"
expect_holdings "$work/ro" "r1.txt=r1 r2.txt=r2 " "once writable"
expect_holdings "$work/older" "o.png=o " "the older batch, meanwhile"
undo_key
expect_holdings "$work/older" "o.txt=o " "after the last Ctrl+Z"

echo "At the bound, a paste that renames nothing removes no record"
for i in $(seq -w 1 21); do lay "$work/bound" "f$i.txt"; done
for i in $(seq -w 1 21); do paste_files "$work/bound/f$i.txt"; done
[ "$(records | wc -l)" = 20 ] || fail "$(records | wc -l) records after 21 batches"
before=$(records)
paste_files "$work/bound/f01.txt"
says "其中 1 个未能改名"
[ "$(records)" = "$before" ] || fail "the paste that renamed nothing changed the records"
close_tool
rm -f "$state"/*.undo

echo "A small state disk that fills: each batch says so, and a kill loses only what did not fit"
mount -t tmpfs -o size=64k,mode=700 tmpfs "$state"
mounts+=("$state")
k=$work/killed
kill_during_long_drop "$k" 03000.png
start_tool
type_suffix png
lay "$work/small" s.txt
drag_onto_tool "$work/small/s.txt"
says 只能在关闭窗口前撤销
undo_key
expect_holdings "$work/small" "s.txt=s " "after Ctrl+Z of the batch kept in memory"
undo_others_key
back=$(printf '%s' "$box_text" | sed -n 's/.*已改回原名 \([0-9,]*\) 个.*/\1/p' | tr -d ,)
echo "  $back taken back from the full disk"
[ "${back:-0}" -gt 0 ] || fail "nothing was kept on the full disk: $box_text"
[ "$(find "$k" -name '*.txt' | wc -l)" = $((10000 - renamed + back)) ] || fail "$(find "$k" -name '*.txt' | wc -l) names back"
wait_until 10 no_records || fail "records are left: $(records)"
close_tool
echo "all passed"
