#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the project needs on Debian 12.
#
#   install-deps.sh run   what building, packaging and running the Linux
#                         program needs: the compiler, CMake, Qt 6, a font
#                         with Chinese glyphs and Qt's Chinese texts
#                         (scripts/run.sh)
#   install-deps.sh       all of that, plus what the tests, the Windows build
#                         under Wine, the package checks and the clean-root
#                         install need (scripts/test.sh, scripts/run-windows.sh)
#
# The full install also generates the zh_CN.UTF-8 locale that gives Wine the
# code page 936 (libc-l10n: the system's error texts in that language, as
# the tool shows them), plus zh_TW.UTF-8 (950), ja_JP.UTF-8 (932) and
# en_US.UTF-8 (1252), under which the Windows drop and caption tests run
# once more.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  exec sudo -E bash "$0" "$@"
fi

run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n fonts-wqy-microhei
  dpkg-dev file
)
test_packages=(
  ca-certificates
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine wine64 fonts-wine
  xvfb xauth xdotool x11-utils imagemagick libxcb1-dev pcmanfm xclip faketime
  dbus at-spi2-core python3-pyatspi openbox xfwm4 qt6ct gdb
  weston qt6-wayland wl-clipboard
  locales libc-l10n
  lintian appstream desktop-file-utils mmdebstrap
  e2fsprogs xfsprogs btrfs-progs exfat-fuse exfatprogs ntfs-3g fuse3 libfuse3-dev
)

case "${1:-all}" in
  run) packages=("${run_packages[@]}") ;;
  all) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [run]" >&2; exit 2 ;;
esac

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${packages[@]}"
[ "${1:-all}" = all ] || exit 0

missing=0
for name in zh_CN zh_TW ja_JP en_US; do
  if ! locale -a 2>/dev/null | grep -qi "^$name\.utf8\$"; then
    grep -q "^$name.UTF-8 UTF-8" /etc/locale.gen || echo "$name.UTF-8 UTF-8" >> /etc/locale.gen
    missing=1
  fi
done
[ "$missing" = 0 ] || locale-gen
