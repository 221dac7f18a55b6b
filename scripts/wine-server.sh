#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# wine-server.sh start|stop PREFIX
# One Wine server for a whole test run. "start" makes the prefix if needed
# and leaves a persistent server with its system processes running, so that
# no test starts a server, or starts while one is shutting down; "stop" ends
# that server and every program still running in the prefix.
set -euo pipefail
action=$1 prefix=$2
here=$(dirname "$0")
export WINEPREFIX=$prefix

case $action in
  start)
    "$here/wine-run.sh" "$prefix" --version >/dev/null  # makes the prefix on first use
    wineserver -k 2>/dev/null || true  # one left over from an interrupted run
    wineserver -w
    # The server and the system processes outlive this script: none may hold
    # its output open, or the test runner would wait for them.
    wineserver -p </dev/null >/dev/null 2>&1
    # The first program brings up the system processes; once it has ended
    # the server is known to answer.
    "$here/wine-run.sh" "$prefix" cmd /c exit </dev/null >/dev/null 2>&1
    ;;
  stop)
    wineserver -k
    wineserver -w
    ;;
  *)
    echo "usage: $0 start|stop PREFIX" >&2
    exit 2
    ;;
esac
