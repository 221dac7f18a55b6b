# SPDX-License-Identifier: MIT
# Sourced by the scripts that work in a clean Debian root.
# fresh_root CACHE ROOT: a fresh root of this machine's Debian release at
# ROOT (whatever was there is removed), unpacked from a tarball that
# mmdebstrap --variant=important makes from this machine's own apt sources
# once per set of sources and keeps in CACHE, beside CACHE/apt-archives for
# the packages downloaded into such roots. Returns 1, with mmdebstrap's log
# shown, when the root cannot be made.
fresh_root() {
  local cache=$1 root=$2 codename sources base
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  sources=$(python3 "$(dirname "${BASH_SOURCE[0]}")/../../tests/package/debian-sources.py" "$codename") || return 1
  mkdir -p "$cache/apt-archives"
  base=$cache/base-$codename-$(printf '%s\n' "$sources" | md5sum | cut -c1-12).tar
  [ -f "$base" ] || make_base "$base" "$codename" "$sources" "$cache/mmdebstrap.log" || return 1
  rm -rf --one-file-system "$root"
  mkdir -p "$root"
  tar -xf "$base" -C "$root"
}

# make_base TARBALL CODENAME SOURCES LOG
make_base() {
  local base=$1 codename=$2 sources=$3 log=$4
  echo "== mmdebstrap --variant=important $codename (once; kept as $base)"
  printf '%s\n' "$sources" |
    mmdebstrap --variant=important --format=tar --skip=cleanup/apt/lists \
      --aptopt='Acquire::Check-Valid-Until "false"' --aptopt='Acquire::Check-Date "false"' \
      "$codename" "$base.part" - >"$log" 2>&1 ||
    { cat "$log"; return 1; }
  mv "$base.part" "$base"
}
