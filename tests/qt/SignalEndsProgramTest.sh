#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SIGTERM, SIGINT and SIGHUP sent to the real Linux program while it only
# shows its window: each ends it as a close does, window gone, exit code 0.
#   SignalEndsProgramTest.sh PROGRAM
set -euo pipefail
program=$1

if [ -z "${RUN_INSIDE_XVFB:-}" ]; then
  RUN_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Job control: a background job of a script would otherwise start with
# SIGINT ignored, and the program leaves an ignored signal ignored.
set -m

for signal in TERM INT HUP; do
  QT_QPA_PLATFORM=xcb "$program" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '批量修改文件后缀' | head -1)
  kill -s "$signal" "$pid"
  status=0
  timeout 30 tail --pid="$pid" -f /dev/null || { echo "SIG$signal: still running" >&2; kill -9 "$pid"; exit 1; }
  wait "$pid" || status=$?
  echo "SIG$signal: exit code $status"
  [ "$status" -eq 0 ]
  if xdotool getwindowname "$window" >/dev/null 2>&1; then echo "SIG$signal: window left" >&2; exit 1; fi
done
