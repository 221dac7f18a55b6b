#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole test suite: installs what is needed, builds the native, the
# sanitized and the Windows build and both release packages, and runs every
# test, the Windows ones under Wine with code page 936. GUI tests get a
# virtual X display. The package tests (label "package") install, start and
# remove the .deb, and look inside the .zip. After each preset's tests, no
# process that they started may still be running.
set -euo pipefail
cd "$(dirname "$0")/.."

[ "${SKIP_INSTALL:-0}" = 1 ] || bash scripts/install-deps.sh

# A fresh machine, or a root made by debootstrap, may name no locale at all;
# the tests then run in the one a Debian desktop session has at least, where
# file names are UTF-8. A test that needs another sets its own.
export LANG=${LANG:-C.UTF-8}

presets=(linux linux-asan windows)
for preset in "${presets[@]}"; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
done

# The release packages, by the README's own commands.
for release in release-linux release-windows; do
  cmake --workflow --preset "$release"
done

# Each run's mark goes to every process it starts: none may be left after.
for preset in "${presets[@]}"; do
  echo "== ctest --preset $preset"
  mark="$preset.$$"
  BATCH_SUFFIX_TEST_RUN=$mark xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ctest --preset "$preset"
  bash scripts/processes-left.sh "$mark"
done
