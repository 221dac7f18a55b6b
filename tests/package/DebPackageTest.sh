#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Linux package as a user gets it: made by the README's command, checked
# by lintian, appstreamcli and desktop-file-validate, installed with apt, its
# program started from the installed files until its window shows, and
# removed again.
#   DebPackageTest.sh SOURCE_DIR VERSION
# Installing needs root (or sudo without a password); without it the test is
# skipped (exit code 77).
set -euo pipefail
source_dir=$1 version=$2

. "$(dirname "$0")/apt-install.sh"

echo "== cmake --workflow --preset release-linux"
deb=$(bash "$(dirname "$0")/make-deb.sh" "$source_dir" "$version") || exit 1
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"

# A Wayland desktop gets a native window only with Qt's Wayland plugin.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
grep -qw qt6-wayland <<<"$recommends" || fail "the package does not recommend qt6-wayland"

echo "== lintian"
lintian --display-info --pedantic --fail-on error,warning "$deb" || fail "lintian found errors or warnings"

echo "== apt-get install"
"${as_root[@]}" apt-get install -y -o DPkg::Lock::Timeout=300 "$deb" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "apt-get install failed"; }
[ "$(dpkg-query -W -f '${Version}' batch-suffix)" = "$version" ] || fail "installed version is not $version"
dpkg -L batch-suffix >"$work/files"

# The metainfo names the desktop entry by its own ID, the command's name,
# which gtk-launch takes. (Further ids name the programs it replaces.)
metainfo=$(grep '^/usr/share/metainfo/.*\.metainfo\.xml$' "$work/files") || fail "no metainfo"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo" | head -1)
[ "$id" = batch-suffix ] || fail "the metainfo's id is $id"
desktop=/usr/share/applications/$id.desktop
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"

expected=(/usr/bin/batch-suffix "$desktop" "$metainfo" /usr/share/man/man1/batch-suffix.1.gz
          /usr/share/doc/batch-suffix/copyright /usr/share/doc/batch-suffix/changelog.Debian.gz
          /usr/share/icons/hicolor/scalable/apps/batch-suffix.svg)
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/batch-suffix.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" "$work/files" || fail "dpkg -L lacks $path"
  [ -s "$path" ] || fail "$path is missing or empty on disk"
done
for size in 16 24 32 48 64 128 256; do
  [ "$(file -b "/usr/share/icons/hicolor/${size}x${size}/apps/batch-suffix.png" | cut -d, -f2)" = \
    " $size x $size" ] || fail "the ${size}x${size} icon has another size"
done

# The id is the command's name on purpose: a reverse-DNS one would need a
# domain that the project holds. Everything else must pass.
echo "== appstreamcli validate --pedantic --no-net"
appstreamcli validate --pedantic --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo" ||
  fail "appstreamcli"
echo "== desktop-file-validate"
desktop-file-validate "$desktop" || fail "desktop-file-validate"

# Every place that names the version names the same one.
newest_release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$newest_release" = "$version" ] || fail "the metainfo's newest release is $newest_release"
zcat /usr/share/doc/batch-suffix/changelog.Debian.gz >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
  fail "changelog.Debian does not start with $version"
zcat /usr/share/man/man1/batch-suffix.1.gz | grep -q "^\.TH .*\"batch\\\\-suffix $version\"" ||
  fail "the man page does not name $version"

echo "== the installed program"
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
  set -euo pipefail
  export XDG_RUNTIME_DIR=$1/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  cd "$1"
  QT_QPA_PLATFORM=xcb batch-suffix &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "批量修改文件后缀" | head -1) ||
    { kill "$pid"; echo "FAIL: no window" >&2; exit 1; }
  # A desktop finds the entry for the window through its class.
  class=$(xprop -id "$window" WM_CLASS | sed "s/.*, \"\(.*\)\"/\1/")
  grep -qxF "StartupWMClass=$class" "$2" || { kill "$pid"; echo "FAIL: class $class has no entry" >&2; exit 1; }
  echo "window $window of class $class"
  xdotool key Escape
  wait "$pid"
' _ "$work" "$desktop" || fail "the installed program did not show its window and end with Esc"

echo "== apt-get remove"
"${as_root[@]}" apt-get remove -y -o DPkg::Lock::Timeout=300 batch-suffix >/dev/null 2>&1 || fail "apt-get remove"
[ ! -e /usr/bin/batch-suffix ] && [ ! -e "$desktop" ] || fail "files stay after removal"
echo "removed"
