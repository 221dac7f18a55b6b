#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# wine-drop-bench.sh [FILES...]
# Times the real batch-suffix.exe's drop of FILES files (default 5000 and
# 20000), from the drag to its box, beside a bare MoveFileA loop over the
# same files, in the Windows build's Wine prefix and a virtual desktop.
# Builds what it needs first, and runs on a private X display.
# Prints one line per run and the ratio of the medians.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib/private-display.sh"
cd "$root"
cmake --preset windows >/dev/null
cmake --build --preset windows --target wine_drop_bench >/dev/null
build=$root/build/windows
prefix=$build/wineprefix
results=$(mktemp)
trap 'rm -f "$results"; scripts/wine-server.sh stop "$prefix" 2>/dev/null || true' EXIT
scripts/wine-server.sh start "$prefix"
scripts/wine-run.sh "$prefix" explorer "/desktop=drop-bench-$$,1024x768" \
  "$build/bench/wine_drop_bench.exe" "Z:${results//\//\\}" "$@" || true
cat "$results"
grep -q "drop/loop" "$results"
