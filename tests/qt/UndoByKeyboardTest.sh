#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Ctrl+Z typed into the real program (xdotool) takes the last drop or paste
# back: after a drag from a native X11 source (xdnd-drag) and after files
# pasted from the clipboard. Names and contents come back; a second Ctrl+Z
# does nothing; a name taken meanwhile is left and named in the box; and
# once the user has typed over the suffix, Ctrl+Z is the box's undo of typing.
#   UndoByKeyboardTest.sh PROGRAM XDND-DRAG
set -euo pipefail
program=$1 drag=$2

WITH_SESSION_BUS=1 . "$(dirname "$0")/../../scripts/lib/private-display.sh"

. "$(dirname "$0")/../../scripts/lib/private-home.sh"

. "$(dirname "$0")/../../scripts/lib/wait-for-state.sh"
. "$(dirname "$0")/undo-keys.sh"

start_tool
focus_tool
xdotool type png

# A drag of three files and a folder, one of them beside an undropped c.png.
d=$work/drag
mkdir -p "$d/dir.old"
printf A >"$d/a.txt"; printf B >"$d/b.doc"; printf C >"$d/c.txt"; printf P >"$d/c.png"; printf I >"$d/dir.old/in"
before=$(holdings "$d")
drag_onto_tool "$d/a.txt" "$d/b.doc" "$d/dir.old" "$d/c.txt"
expect_holdings "$d" "a.png=A b.png=B c..png=C c.png=P dir.png/ " "after the drag"
undo_key
[ "$box_text" != "${box_text#*撤销完毕！}" ] || fail "the undo's box says: $box_text"
expect_holdings "$d" "$before" "after Ctrl+Z"
[ "$(cat "$d/dir.old/in")" = I ] || fail "the folder lost what it held"
echo "Ctrl+Z after a drag: $(holdings "$d")"

# A second Ctrl+Z renames nothing, shows no box and leaves the suffix box
# as it is, once it has been handled.
undo_key_does_nothing "$d" png

# A paste, taken back.
p=$work/paste
mkdir "$p"
printf F >"$p/f.txt"
paste_files "$p/f.txt"
expect_holdings "$p" "f.png=F " "after the paste"
undo_key
expect_holdings "$p" "f.txt=F " "after Ctrl+Z of the paste"
echo "Ctrl+Z after a paste: $(holdings "$p")"

# d.txt made anew outside the tool after d.txt became d.png: both stay.
printf D >"$p/d.txt"
paste_files "$p/d.txt"
printf N >"$p/d.txt"
undo_key
expect_holdings "$p" "d.png=D d.txt=N f.txt=F " "after Ctrl+Z with d.txt taken again"
[ "$box_text" != "${box_text#*d.png：}" ] || fail "the box does not name d.png: $box_text"
echo "Ctrl+Z with the old name taken: $(holdings "$p"), the box names d.png"

# Typed over after the paste: Ctrl+Z is the box's own undo, and e.png stays.
printf E >"$p/e.txt"
paste_files "$p/e.txt"
type_suffix jpg
undo_key_does_nothing "$p" png
expect_holdings "$p" "d.png=D d.txt=N e.png=E f.txt=F " "after typing and Ctrl+Z"
echo "Ctrl+Z after typing: the box's undo, $(holdings "$p")"

xdotool key Escape
wait "${pids[0]}" || fail "exit code $?"
