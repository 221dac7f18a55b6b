#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program of the build under Wine as a user who is not root
# (nobody), in a Wine prefix of that user's own made for the run: what Unix
# modes forbid, root's rights no longer hide. Skipped (77) unless run as
# root, who alone can become another user.
# Usage: as-normal-user.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
  echo "skipped: becoming another user needs root and setpriv"
  exit 77
fi
home=$(mktemp -d)
chown 65534:65534 "$home"
as_nobody() {
  setpriv --reuid=65534 --regid=65534 --clear-groups env -i PATH="$PATH" HOME="$home" "$@"
}
trap 'as_nobody env WINEPREFIX="$home/prefix" wineserver -k 2>/dev/null || true; rm -rf "$home"' EXIT
as_nobody "$(dirname "$0")/../../scripts/wine-run.sh" "$home/prefix" "$@"
