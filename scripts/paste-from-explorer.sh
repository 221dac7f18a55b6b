#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renaming without a drag on the Windows program, by keyboard: Wine's own
# explorer shows a folder of test files in the same virtual desktop as
# batch-suffix.exe; the files are copied there, the tool's window is brought
# to the front, the suffix typed and Ctrl+V pressed; the script checks the
# names on disk. Needs a build of the windows preset.
#
#   bash scripts/paste-from-explorer.sh [SCREENSHOT.png]
#
# SCREENSHOT, when given, receives the desktop with the completion box up.
. "$(dirname "$0")/explorer-beside-tool.sh"
shot=${1:-}

move_tool_aside
# In the file browser: the first file, then every file down to the last
# (Shift+End), copied with the context menu's 复制(C) (Shift+F10, C): Wine's
# explorer takes neither Ctrl+A nor Ctrl+C.
xdotool mousemove 206 111 click 1 sleep 0.3 key shift+End sleep 0.3 key shift+F10 sleep 0.5 key c
wait_until 10 wine_files_copied || fail "the explorer copied nothing"
# The tool to the front by its caption bar (the caret comes back into its
# suffix box), the suffix, and the paste.
xdotool mousemove 700 560 click 1 sleep 0.5 type png
xdotool key ctrl+v
take_the_box "$shot"
expect_renamed "renamed by a paste of Wine's explorer's copy"
