#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real Linux program as a screen reader meets it: on a private X display
# and session bus, with Qt's accessibility bridge on, the AT-SPI tree is read
# with pyatspi, as Orca reads it.
#   AccessibilityTest.sh PROGRAM
set -euo pipefail
program=$1 here=$(cd "$(dirname "$0")" && pwd)

WITH_SESSION_BUS=1 . "$(dirname "$0")/../../scripts/lib/private-display.sh"

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
# Debian's own Python, which holds pyatspi.
/usr/bin/python3 "$here/accessible_tree.py"
