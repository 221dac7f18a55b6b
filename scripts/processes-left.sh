#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a process that a test run started is still running. The run
# gives ctest a mark in its environment, which every process below it
# inherits: the tests, the displays and buses they start, and what those
# start in turn. A process on its way out (a bus whose session has just
# ended) gets a few seconds to go.
#   BATCH_SUFFIX_TEST_RUN=MARK ctest ...; processes-left.sh MARK
set -euo pipefail
. "$(dirname "$0")/lib/wait-for-state.sh"
mark="BATCH_SUFFIX_TEST_RUN=$1"

marked() {
  # A process may end meanwhile; one that has ended shows no environment.
  local files pids
  files=$(grep -slzxF "$mark" /proc/[0-9]*/environ || true)
  [ -n "$files" ] || return 0
  pids=$(sed 's|^/proc/||; s|/environ$||' <<<"$files" | paste -sd,)
  ps -o pid=,ppid=,etime=,args= -p "$pids" || true
}

none_left() { left=$(marked); [ -z "$left" ]; }
if ! wait_until 10 none_left; then
  echo "still running, started by the tests:" >&2
  echo "$left" >&2
  exit 1
fi
