# SPDX-License-Identifier: MIT
# Sourced by the package tests that install the package with apt: `as_root`
# runs a command as root (through sudo without a password when the test is
# not root; with neither, the test is skipped with exit code 77), `work` is
# a folder of the test's own, and the package is removed, and the folder
# with it, when the test ends. fail() ends the test.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || { echo "skipped: installing a package needs root"; exit 77; }
  as_root=(sudo -n)
fi

work=$(mktemp -d)
remove_package() {
  "${as_root[@]}" apt-get remove -y -o DPkg::Lock::Timeout=300 batch-suffix >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap remove_package EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
