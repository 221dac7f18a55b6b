#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs everything the build, the tool, the packages and the tests need on
# Debian 12, and generates the zh_CN.UTF-8 locale that gives Wine the code
# page 936 (libc-l10n: the system's error texts in that language, as the tool
# shows them), plus ja_JP.UTF-8 (932) and en_US.UTF-8 (1252), under which the
# Windows drop test runs once more.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  exec sudo -E bash "$0" "$@"
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends \
  ca-certificates cmake ninja-build g++ pkg-config \
  googletest libgtest-dev libgmock-dev libbenchmark-dev \
  clang libclang-rt-14-dev \
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine wine64 fonts-wine \
  qt6-base-dev libgl-dev qt6-translations-l10n \
  xvfb xauth xdotool x11-utils imagemagick fonts-wqy-microhei \
  dbus at-spi2-core python3-pyatspi openbox xfwm4 qt6ct \
  locales libc-l10n \
  dpkg-dev file lintian appstream desktop-file-utils \
  e2fsprogs xfsprogs btrfs-progs exfat-fuse exfatprogs ntfs-3g

missing=0
for name in zh_CN ja_JP en_US; do
  if ! locale -a 2>/dev/null | grep -qi "^$name\.utf8\$"; then
    grep -q "^$name.UTF-8 UTF-8" /etc/locale.gen || echo "$name.UTF-8 UTF-8" >> /etc/locale.gen
    missing=1
  fi
done
[ "$missing" = 0 ] || locale-gen
