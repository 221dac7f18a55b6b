#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renaming without a drag, by keyboard alone, on real clipboards: files
# copied in a real file manager (pcmanfm: Ctrl+A, Ctrl+C), then the tool in
# focus, the suffix typed and Ctrl+V; and files offered by a clipboard owner
# that has only GNOME's own format, as a cut. The names on disk and the box
# are checked each time, and the suffix box keeps what was typed.
#   PasteFromFileManagerTest.sh PROGRAM
set -euo pipefail
program=$1

. "$(dirname "$0")/../../scripts/lib/private-display.sh"

. "$(dirname "$0")/../../scripts/lib/private-home.sh"

. "$(dirname "$0")/../../scripts/lib/wait-for-state.sh"
names() { (cd "$1" && ls | LC_ALL=C sort | tr '\n' ' '); }
has_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
# Focus to the tool, a suffix typed over what the box held, Ctrl+V; then the
# box, answered with Enter.
paste_into_tool() {
  xdotool windowfocus --sync "$tool"
  wait_until 10 has_focus "$tool" || fail "the tool never had the focus"
  xdotool key ctrl+a type "$1"
  xdotool key ctrl+v
  wait_until 10 box_shown || fail "no completion box after Ctrl+V"
  xdotool key Return
  wait_until 10 box_gone || fail "the box stays up"
}

QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
pids+=($!)
tool=$(timeout 30 xdotool search --sync --onlyvisible --name '批量修改文件后缀' | head -1)

# pcmanfm's copy: text/uri-list, GNOME's format, and the paths as text too.
files=$work/files
mkdir -p "$files/photos.2019"
printf A > "$files/a.txt"
printf B > "$files/bad$(printf '\xff').txt"
pcmanfm --no-desktop "$files" >/dev/null 2>&1 &
pids+=($!)
manager=$(timeout 30 xdotool search --sync --onlyvisible --name 'files' | head -1)
xdotool windowfocus --sync "$manager"
wait_until 10 has_focus "$manager" || fail "pcmanfm never had the focus"
copied() { xdotool key ctrl+a ctrl+c; xclip -selection clipboard -o -t text/uri-list 2>/dev/null | grep -q 'photos.2019'; }
wait_until 20 copied || fail "pcmanfm's copy never reached the clipboard"
paste_into_tool png
expected="a.png bad$(printf '\xff').png photos.png "
[ "$(names "$files")" = "$expected" ] || fail "after pasting pcmanfm's copy: $(names "$files")"
echo "renamed by pasting pcmanfm's copy: $(names "$files")"

# Only x-special/gnome-copied-files, and as a cut: renamed in place all the same.
cut=$work/cut
mkdir "$cut"
printf C > "$cut/c.doc"
printf 'cut\nfile://%s/c.doc' "$cut" >"$work/cut.list"
# In the foreground, so that it ends with the test.
xclip -quiet -selection clipboard -t x-special/gnome-copied-files -i "$work/cut.list" 2>/dev/null &
pids+=($!)
offered() { xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -qx x-special/gnome-copied-files; }
wait_until 10 offered || fail "the clipboard owner never offered its files"
paste_into_tool gif
[ "$(names "$cut")" = "c.gif " ] || fail "after pasting a GNOME cut: $(names "$cut")"
echo "renamed by pasting a cut offered only in GNOME's format: $(names "$cut")"

# The suffix box kept the typed suffix, untouched by the pastes.
xdotool windowfocus --sync "$tool"
xdotool key ctrl+a ctrl+c
[ "$(xclip -selection clipboard -o)" = gif ] || fail "the suffix box holds $(xclip -selection clipboard -o)"
