#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A real drag from a real file browser onto the Windows program: Wine's own
# explorer shows a folder of test files in the same virtual desktop as
# batch-suffix.exe, xdotool types the suffix, selects the files and drags
# them onto the window, and the script checks the names on disk. Needs a
# build of the windows preset.
#
#   bash scripts/drag-from-explorer.sh [SCREENSHOT.png]
#
# SCREENSHOT, when given, receives the desktop with the completion box up.
. "$(dirname "$0")/explorer-beside-tool.sh"
shot=${1:-}

# The tool aside, and the suffix typed into its edit box.
move_tool_aside
xdotool mousemove 750 603 click 1 sleep 0.3 type png
# Select the three files (click the first, Shift+click the last) and drag
# them onto the tool's window.
xdotool mousemove 206 111 click 1 sleep 0.3 keydown shift mousemove 203 145 click 1 keyup shift sleep 0.5
xdotool mousemove 200 128 mousedown 1
for point in "220 140" "400 300" "600 500" "700 640" "710 645"; do
  xdotool mousemove $point
  sleep 0.3
done
xdotool mouseup 1
take_the_box "$shot"
expect_renamed "renamed by a drag from Wine's explorer"
