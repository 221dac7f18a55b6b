#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Linux package installed by apt over the one of an earlier commit, as a
# user upgrades: 1.1.0 named its desktop entry and its metainfo
# org.example.batch_suffix, and the upgrade must leave none of those names
# behind, install the new ones, and leave a program that `gtk-launch
# batch-suffix` finds. Where both packages carry the same version, the new
# one is given a higher one, as a release always has.
#   DebUpgradeTest.sh SOURCE_DIR VERSION OLD_COMMIT
# Needs root (or sudo without a password) and the old commit in the
# repository's history; without either the test is skipped (exit code 77).
set -euo pipefail
source_dir=$1 version=$2 old_commit=$3

git -C "$source_dir" cat-file -e "$old_commit^{commit}" 2>/dev/null ||
  { echo "skipped: $old_commit is not in this clone's history"; exit 77; }
. "$(dirname "$0")/apt-install.sh"
apt_install() {
  "${as_root[@]}" apt-get install -y -o DPkg::Lock::Timeout=300 "$1" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "apt-get install $1 failed"; }
}

echo "== the package of $old_commit"
mkdir "$work/old"
git -C "$source_dir" archive "$old_commit" | tar -x -C "$work/old"
old_version=$(sed -n 's/^project(batch_suffix VERSION \([^ ]*\).*/\1/p' "$work/old/CMakeLists.txt")
old_deb=$(bash "$(dirname "$0")/make-deb.sh" "$work/old" "$old_version") || exit 1
echo "== the package of this tree"
new_deb=$(bash "$(dirname "$0")/make-deb.sh" "$source_dir" "$version") || exit 1
if ! dpkg --compare-versions "$version" gt "$old_version"; then
  version=$old_version+upgrade
  dpkg-deb -R "$new_deb" "$work/new"
  sed -i "s/^Version: .*/Version: $version/" "$work/new/DEBIAN/control"
  new_deb=$work/batch-suffix_${version}_amd64.deb
  dpkg-deb -b --root-owner-group "$work/new" "$new_deb" >/dev/null
fi

echo "== apt-get install $old_version, then $version"
apt_install "$old_deb"
dpkg -L batch-suffix >"$work/old-files"
grep -q 'org\.example\.batch_suffix' "$work/old-files" || fail "$old_version has no file of the old name"
apt_install "$new_deb"
[ "$(dpkg-query -W -f '${Version}' batch-suffix)" = "$version" ] || fail "the upgrade did not install $version"
dpkg --audit | grep . && fail "dpkg --audit finds packages half done"
for old in $(grep 'org\.example\.batch_suffix' "$work/old-files"); do
  [ ! -e "$old" ] || fail "$old stays after the upgrade"
done
for new in /usr/share/applications/batch-suffix.desktop /usr/share/metainfo/batch-suffix.metainfo.xml; do
  dpkg -L batch-suffix | grep -qxF "$new" || fail "the upgrade did not install $new"
done
echo "the upgrade replaced $(grep -c 'org\.example\.batch_suffix' "$work/old-files") files of the old name"

echo "== gtk-launch batch-suffix"
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
  set -euo pipefail
  export XDG_RUNTIME_DIR=$1/runtime QT_QPA_PLATFORM=xcb
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  gtk-launch batch-suffix 2>/dev/null
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^批量修改文件后缀$" | head -1) ||
    { echo "FAIL: no window" >&2; exit 1; }
  xdotool windowfocus --sync "$window" key Escape
' _ "$work" || fail "the upgraded program did not start by gtk-launch and end with Esc"
echo "started by gtk-launch batch-suffix"
