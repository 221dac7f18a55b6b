#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop entry as the build installs it: named batch-suffix.desktop, so
# that `gtk-launch batch-suffix` starts the program; a file manager's Open
# With starts it with the chosen files (%F), which wait in the window; and
# the entry claims no MIME type, so that the program never becomes a file
# type's default by itself.
#   DesktopEntryTest.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")

. "$(dirname "$0")/../../scripts/lib/private-display.sh"
. "$(dirname "$0")/../../scripts/lib/private-home.sh"
. "$(dirname "$0")/../../scripts/lib/wait-for-state.sh"
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
entry=$(find "$root/usr/share/applications" -name '*.desktop')
[ "$entry" = "$root/usr/share/applications/batch-suffix.desktop" ] || fail "the entry installed is ${entry:-none}"
grep -qx 'Exec=batch-suffix %F' "$entry" || fail "$(grep '^Exec=' "$entry")"
! grep -q '^MimeType' "$entry" || fail "the entry claims $(grep '^MimeType' "$entry")"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
echo "installed $(basename "$entry"): $(grep '^Exec=' "$entry"), no MimeType"

# gtk-launch finds the installed entry by the command's name and hands it
# the file, which waits in the window; Esc renames nothing.
export XDG_DATA_DIRS=$root/usr/share PATH=$root/usr/bin:$PATH QT_QPA_PLATFORM=xcb
touch "$work/a.txt"
gtk-launch batch-suffix "$work/a.txt" 2>/dev/null
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^批量修改文件后缀$' | head -1) ||
  fail "gtk-launch batch-suffix showed no window"
pids+=("$(xdotool getwindowpid "$window")")
xdotool windowfocus --sync "$window" key Escape
wait_until 30 output_is "" xdotool search --onlyvisible --name '^批量修改文件后缀$' || fail "the window stays after Esc"
[ -e "$work/a.txt" ] || fail "a.txt was renamed: $(ls "$work")"
echo "gtk-launch batch-suffix started the program with the file waiting"
