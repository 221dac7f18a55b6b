#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# dpi-prefix.sh PREFIX DPI COMMAND [ARGS...]
# Sets the Wine prefix's screen to DPI, as the Windows display settings'
# scale does (96 is 100%, 144 is 150%), then runs COMMAND with BATCH_TEST_DPI
# telling it the DPI.
set -euo pipefail
prefix=$1 dpi=$2; shift 2
run=$(dirname "$0")/../../scripts/wine-run.sh
"$run" "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
WINEPREFIX=$prefix wineserver -w
BATCH_TEST_DPI=$dpi exec "$@"
