#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop entry as the build installs it: a file manager's Open With
# starts the program with the chosen files (%F), and the entry claims no
# MIME type, so that the program never becomes a file type's default.
#   DesktopEntryTest.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
entry=$(find "$root/usr/share/applications" -name '*.desktop')
[ -n "$entry" ] || { echo "FAILED: no desktop entry installed" >&2; exit 1; }
grep -qx 'Exec=batch-suffix %F' "$entry" || { echo "FAILED: $(grep '^Exec=' "$entry")" >&2; exit 1; }
! grep -q '^MimeType' "$entry" || { echo "FAILED: the entry claims $(grep '^MimeType' "$entry")" >&2; exit 1; }
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
echo "installed entry: $(grep '^Exec=' "$entry"), no MimeType"
