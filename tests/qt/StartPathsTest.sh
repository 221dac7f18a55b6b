#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Paths on the real program's command line, as a file manager's Open With
# gives them. Without --suffix they wait: the line under the box counts
# them, Enter typed after the suffix renames them as a drop would (a
# relative path taken from the folder the program was started in, a path
# after -- that starts with a dash, a space, Chinese, an emoji), and Ctrl+Z
# takes them back; Esc renames nothing; in the empty box Enter only asks,
# and a second Enter strips the suffixes. With --suffix=png they are renamed
# at once, a missing one is named in the box, the caret stands after the
# suffix, and the window stays for Ctrl+Z; a suffix of 17 bytes is refused
# before any window.
#   StartPathsTest.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")

WITH_SESSION_BUS=1 . "$(dirname "$0")/../../scripts/lib/private-display.sh"
. "$(dirname "$0")/../../scripts/lib/private-home.sh"
. "$(dirname "$0")/../../scripts/lib/wait-for-state.sh"
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

names() { (cd "$1" && ls | LC_ALL=C sort | tr '\n' ' '); }
expect_names() { [ "$(names "$1")" = "$2" ] || fail "$3: $(names "$1")"; }
labels() { /usr/bin/python3 "$here/box_text.py" 批量修改文件后缀; }
hint_says() { labels | grep -xF -- "$1" >/dev/null; }
suffix_box() { /usr/bin/python3 "$here/box_text.py" 批量修改文件后缀 entry; }
# start FOLDER ARGUMENTS...: the program started in FOLDER, its window found.
start() {
  local folder=$1; shift
  (cd "$folder" && exec "$program" "$@" 2>/dev/null) &
  started=$!
  pids+=("$started")
  tool=$(timeout 30 xdotool search --sync --onlyvisible --name '^批量修改文件后缀$' | head -1)
}
answer_box() {
  wait_until 30 box_shown || fail "no box after $1"
  read_box() { box_text=$(/usr/bin/python3 "$here/box_text.py") && [ "$box_text" != "${box_text#*完毕}" ]; }
  wait_until 10 read_box || fail "the box after $1 could not be read"
  xdotool search --onlyvisible --name '^信息：$' windowfocus --sync
  xdotool key Return
  wait_until 10 box_gone || fail "the box stays up"
}

d=$work/files
mkdir -p "$d" "$work/elsewhere"
touch "$d/a b.txt" "$d/中文.txt" "$d/😀.txt" "$d/-x.txt"
before=$(names "$d")

# Waiting, then Enter; the program starts in the files' folder, not its own.
start "$d" "a b.txt" "$d/中文.txt" "$d/😀.txt" -- -x.txt
wait_until 30 hint_says "已收到 4 个文件，输入新后缀后按回车键改名。" || fail "the line says: $(labels)"
expect_names "$d" "$before" "before Enter"
xdotool windowfocus --sync "$tool"
xdotool type png
xdotool key Return
answer_box "Enter"
expect_names "$d" "-x.png a b.png 中文.png 😀.png " "after Enter"
wait_until 10 hint_says "把文件框选后拖入本窗口，即可修改为上面的后缀。" || fail "after Enter the line says: $(labels)"
xdotool key ctrl+z
answer_box "Ctrl+Z"
expect_names "$d" "$before" "after Ctrl+Z"
# Nothing waits any more: Enter does what it always did.
xdotool key Return
box_gone || fail "a second Enter showed a box"
xdotool key Escape
wait "$started" || fail "exit code $? after Enter"
echo "Enter renamed the waiting paths, Ctrl+Z took them back"

# Esc with paths waiting renames nothing, and ends with 0.
start "$work/elsewhere" ../files/"a b.txt" "$d/中文.txt"
wait_until 30 hint_says "已收到 2 个文件，输入新后缀后按回车键改名。" || fail "the line says: $(labels)"
xdotool windowfocus --sync "$tool"
xdotool type png
xdotool key Escape
wait "$started" || fail "exit code $? after Esc"
expect_names "$d" "$before" "after Esc"
echo "Esc renamed nothing"

# Open With and the box left empty: one Enter only asks, typing withdraws
# the question, and the second Enter strips.
start "$d" "a b.txt" 中文.txt
wait_until 30 hint_says "已收到 2 个文件，输入新后缀后按回车键改名。" || fail "the line says: $(labels)"
xdotool windowfocus --sync "$tool"
xdotool key Return
wait_until 10 hint_says "新后缀为空：再按一次回车键将去掉这 2 个文件的后缀。" || fail "after Enter the line says: $(labels)"
box_gone || fail "one Enter in the empty box showed a box"
expect_names "$d" "$before" "after one Enter in the empty box"
# Typing withdraws the question.
xdotool type x
wait_until 10 hint_says "已收到 2 个文件，输入新后缀后按回车键改名。" || fail "after typing the line says: $(labels)"
xdotool key BackSpace Return
wait_until 10 hint_says "新后缀为空：再按一次回车键将去掉这 2 个文件的后缀。" || fail "Enter asked no more: $(labels)"
xdotool key Return
answer_box "the second Enter"
expect_names "$d" "-x.txt a b. 中文. 😀.txt " "after the second Enter"
xdotool key ctrl+z
answer_box "Ctrl+Z after stripping"
expect_names "$d" "$before" "after Ctrl+Z of the stripping"
xdotool key Escape
wait "$started" || fail "exit code $? after stripping"
echo "Enter in the empty box asked, the second Enter stripped, Ctrl+Z took it back"

# --suffix: renamed without a key, the missing path named, the window kept.
start "$work/elsewhere" --suffix=png ../files/"a b.txt" "$d/missing.txt"
answer_box "--suffix=png"
output_is "png|3" suffix_box || fail "the box and its caret after --suffix: $(suffix_box)"
expect_names "$d" "-x.txt a b.png 中文.txt 😀.txt " "after --suffix=png"
[ "$box_text" != "${box_text#*missing.txt}" ] || fail "the box does not name missing.txt: $box_text"
xdotool search --onlyvisible --name '^批量修改文件后缀$' >/dev/null || fail "the window went with the box"
xdotool windowfocus --sync "$tool"
xdotool key ctrl+z
answer_box "Ctrl+Z after --suffix"
expect_names "$d" "$before" "after Ctrl+Z of --suffix"
xdotool key Escape
wait "$started" || fail "exit code $? after --suffix"
echo "--suffix=png renamed at once and named the missing path; Ctrl+Z took it back"

# A suffix the box cannot hold: refused on standard error, before any window.
(cd "$d" && exec "$program" --suffix=abcdefghijklmnopq "a b.txt" 2>"$work/refused") && code=0 || code=$?
[ "$code" = 2 ] || fail "exit code $code for a suffix of 17 bytes"
grep -q -- "--suffix=abcdefghijklmnopq" "$work/refused" || fail "stderr: $(cat "$work/refused")"
! xdotool search --name '^批量修改文件后缀$' >/dev/null || fail "a window opened for a refused suffix"
expect_names "$d" "$before" "after a refused suffix"
echo "a suffix of 17 bytes was refused with exit code 2, and no window"
