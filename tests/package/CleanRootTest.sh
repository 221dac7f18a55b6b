#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Linux package as a new user meets it: installed with apt's defaults
# into a clean Debian root made from this machine's own apt sources, and
# its program started there in zh_CN.UTF-8 on an X display. Checks that a
# font covers Chinese, that the window's labels are drawn from a font that
# has their glyphs (not as empty boxes), and that a file dragged onto the
# window from another program is renamed and the box says 改名完毕！ with a
# 确定 button.
#   CleanRootTest.sh SOURCE_DIR VERSION CACHE_DIR XDND_DRAG [DEB]
# CACHE_DIR keeps the base root (a tarball made by mmdebstrap) and the apt
# archive cache between runs. DEB tests that package instead of making one.
# CLEAN_ROOT_SHOTS, when set, names a folder for screenshots of the window
# and the box. Needs root (or sudo without a password), else it is skipped
# (exit code 77); needs the network to the Debian archive.
set -euo pipefail
source_dir=$1 version=$2 cache=$3 xdnd_drag=$4 deb=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
SECONDS=0

if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || { echo "skipped: a clean root needs root"; exit 77; }
  exec sudo -n --preserve-env=CLEAN_ROOT_SHOTS bash "$0" "$@"
fi
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ -z "${CLEAN_ROOT:-}" ]; then
  if [ -z "$deb" ]; then
    echo "== cmake --workflow --preset release-linux"
    deb=$(bash "$here/make-deb.sh" "$source_dir" "$version") || exit 1
  fi

  # The base root, made once per set of apt sources.
  work=$cache/run
  trap 'rm -rf --one-file-system "$work"; echo "the clean-root test took $SECONDS s"' EXIT
  . "$source_dir/scripts/lib/clean-root.sh"
  fresh_root "$cache" "$work/root" || fail "mmdebstrap"
  cp "$deb" "$work/root/tmp/batch-suffix.deb"
  cp "$here/clean_root_window.py" "$here/../support/atspi_window.py" "$work/root/tmp/"
  mkdir "$work/root/tmp/drop"
  printf photo >"$work/root/tmp/drop/photo.jpeg"

  # The rest runs in namespaces of its own: the mounts into the root vanish,
  # and every process started there ends, when it does.
  CLEAN_ROOT=$work/root unshare --mount --pid --fork --propagation private bash "$0" "$@"
  exit
fi

root=$CLEAN_ROOT
mount --rbind /dev "$root/dev"
mount -t proc proc "$root/proc"
mount --bind "$cache/apt-archives" "$root/var/cache/apt/archives"
install -d -m 1777 /tmp/.X11-unix "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
apt_in_root() {
  in_root DEBIAN_FRONTEND=noninteractive apt-get -o APT::Keep-Downloaded-Packages=true "$@"
}
# A failed check is counted, and the test goes on to the next one.
failures=0
flaw() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { "$@" || failures=$((failures + 1)); }

echo "== apt-get update"
apt_in_root update -qq >/dev/null || fail "apt-get update in the clean root"

echo "== apt-get install ./batch-suffix.deb (apt's defaults)"
apt_in_root install -y /tmp/batch-suffix.deb >"$root/tmp/install.log" 2>&1 ||
  { cat "$root/tmp/install.log"; fail "apt-get install"; }
grep -E "newly installed|^Need to get|^After this operation" "$root/tmp/install.log"
in_root dpkg-query -W -f '${db:Status-Abbrev} ${Package} ${Version}\n' batch-suffix qt6-translations-l10n qt6-wayland 'fonts-*' |
  sed -n 's/^ii  //p'
fonts_before=$(find "$root/usr/share/fonts" -type f | sort)

# What the test itself reads the window with, and the Chinese locale that a
# Chinese user's system has; none of it may bring a font.
apt_in_root install -y --no-install-recommends fontconfig dbus at-spi2-core python3-pyatspi locales \
  >"$root/tmp/tools.log" 2>&1 || { cat "$root/tmp/tools.log"; fail "installing the test's tools"; }
[ "$(find "$root/usr/share/fonts" -type f | sort)" = "$fonts_before" ] ||
  fail "the test's own tools brought fonts"
echo "zh_CN.UTF-8 UTF-8" >"$root/etc/locale.gen"
in_root locale-gen >/dev/null || fail "locale-gen zh_CN.UTF-8"
mkdir -m 700 "$root/tmp/runtime"

echo "== fc-list :lang=zh-cn"
chinese_fonts=$(in_root fc-list :lang=zh-cn family)
echo "${chinese_fonts:-(none)}"
[ -n "$chinese_fonts" ] || flaw "no font covers Chinese"

. "$source_dir/scripts/lib/start-xvfb.sh"
start_xvfb 1024x768x24 || fail "Xvfb did not start"
export DISPLAY=$xvfb_display
bus=$(in_root dbus-daemon --session --fork --print-address=1) || fail "no session bus in the root"
# start_program [ENV...]: the installed program as a Chinese user starts it.
start_program() {
  in_root LANG=zh_CN.UTF-8 DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="$bus" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR=/tmp/runtime "$@" batch-suffix 2>>"$root/tmp/program.log" &
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^批量修改文件后缀$' | head -1) ||
    { cat "$root/tmp/program.log"; fail "the installed program showed no window"; }
  pid=$(xdotool getwindowpid "$window")
}
stop_program() {
  xdotool mousemove --window "$window" 20 20 click 1 key Escape
  timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end on Esc"
}
# shot NAME WINDOW...: a screenshot of the screen's part that holds the windows.
shot() {
  local name=$1 left=100000 top=100000 right=0 bottom=0 WINDOW X Y WIDTH HEIGHT SCREEN
  shift
  for id in "$@"; do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    left=$((X < left ? X : left)) top=$((Y < top ? Y : top))
    right=$((X + WIDTH > right ? X + WIDTH : right)) bottom=$((Y + HEIGHT > bottom ? Y + HEIGHT : bottom))
  done
  import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$root/tmp/$name.png"
  [ -z "${CLEAN_ROOT_SHOTS:-}" ] || cp "$root/tmp/$name.png" "$CLEAN_ROOT_SHOTS/"
}

echo "== the window, LANG=zh_CN.UTF-8"
start_program
echo "window $window"
check in_root DBUS_SESSION_BUS_ADDRESS="$bus" python3 /tmp/clean_root_window.py window "$pid"
shot window "$window"

echo "== a file dropped onto it from another program"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --sync $((X + 150)) $((Y + 30)) click 1 type png
# The path as the program in the root sees it.
"$xdnd_drag" --window "$window" /tmp/drop/photo.jpeg || flaw "the drag onto the window did not end as XDND says"
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^信息：$' | head -1) || fail "no box after the drop"
shot box "$window" "$box"
check in_root DBUS_SESSION_BUS_ADDRESS="$bus" python3 /tmp/clean_root_window.py box
if [ -e "$root/tmp/drop/photo.png" ] && [ ! -e "$root/tmp/drop/photo.jpeg" ]; then
  echo "photo.jpeg is now photo.png"
else
  flaw "the dropped file was not renamed: $(ls "$root/tmp/drop")"
fi
stop_program

# The same window where no font has Chinese glyphs, which Qt draws as empty
# boxes: the system's font settings, less every font that covers Chinese.
# The labels seen above must not look like that. (The suffix box is left out
# of the comparison: its caret blinks.)
echo "== the window without Chinese fonts, for comparison"
cat >"$root/tmp/no-chinese.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><pattern><patelt name="lang"><string>zh-cn</string></patelt></pattern></rejectfont></selectfont>
</fontconfig>
CONF
start_program FONTCONFIG_FILE=/tmp/no-chinese.conf
# The glyph check above must see the boxes here.
! in_root DBUS_SESSION_BUS_ADDRESS="$bus" python3 /tmp/clean_root_window.py window "$pid" >/dev/null ||
  flaw "the glyph check passes a window of empty boxes"
shot boxes "$window"
differing=0
for labels in "${WIDTH}x$((HEIGHT / 2))+0+$((HEIGHT / 2))" "$((WIDTH / 4))x$((HEIGHT / 2))+0+0"; do
  pixels=$(compare -metric AE "$root/tmp/window.png[$labels]" "$root/tmp/boxes.png[$labels]" null: 2>&1) || true
  [[ "$pixels" =~ ^[0-9]+$ ]] || fail "compare: $pixels"
  differing=$((differing + pixels))
done
echo "label pixels that differ from the window drawn without Chinese fonts: $differing"
[ "$differing" -ge 200 ] || flaw "the labels look as they do with empty boxes for glyphs"
stop_program

[ "$failures" -eq 0 ] || fail "$failures checks failed"
echo "the installed program reads right in a clean root"
