#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and running the Linux program needs, builds its
# release (the build that the package is made from) and starts it.
# Arguments are passed on to the program (--help, --version).
set -euo pipefail
cd "$(dirname "$0")/.."

[ "${SKIP_INSTALL:-0}" = 1 ] || bash scripts/install-deps.sh run
cmake --preset release-linux
cmake --build --preset release-linux

exec build/release-linux/app/linux/batch-suffix "$@"
