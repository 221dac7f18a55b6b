#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the Linux program on a private X display under real window
# managers and saves the window with a margin of desktop:
#   docs/linux-openbox.png  under openbox
#   docs/linux-xfwm4.png    under xfwm4
#   docs/linux-dark.png     under xfwm4, with qt6ct's dark colour scheme
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset linux >/dev/null
cmake --build --preset linux --target batch-suffix
program=$PWD/build/linux/app/linux/batch-suffix

# shoot WINDOW-MANAGER OUTPUT [ENVIRONMENT...], each on a display of its own.
shoot() {
  xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
    set -euo pipefail
    . scripts/lib/wait-for-state.sh
    program=$0 wm=$1 out=$2; shift 2
    GIO_USE_VFS=local GVFS_DISABLE_FUSE=1 dbus-run-session -- "$wm" >/dev/null 2>&1 &
    managing() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
    wait_until 30 managing || fail "$wm did not start"
    env QT_QPA_PLATFORM=xcb "$@" "$program" &
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "批量修改文件后缀" | head -1)
    # The frame that the window manager put around the window, with 20
    # pixels of desktop around it, once it is there.
    parent() { xwininfo -children -id "$window" | sed -n "s/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p"; }
    framed() { frame=$(parent); [ "$frame" != "$(xwininfo -root | sed -n "s/.*Window id: \(0x[0-9a-f]*\).*/\1/p")" ]; }
    wait_until 10 framed || fail "$wm put no frame around the window"
    eval "$(xwininfo -id "$frame" | sed -n "s/^  Absolute upper-left X: *\(-*[0-9]*\)/x=\1/p;
      s/^  Absolute upper-left Y: *\(-*[0-9]*\)/y=\1/p; s/^  Width: *\([0-9]*\)/w=\1/p; s/^  Height: *\([0-9]*\)/h=\1/p")"
    import -window root -crop "$((w + 40))x$((h + 40))+$((x - 20))+$((y - 20))" +repage "$out"
  ' "$program" "$@"
}

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
  >"$config/qt6ct/qt6ct.conf"
shoot openbox docs/linux-openbox.png
shoot xfwm4 docs/linux-xfwm4.png
shoot xfwm4 docs/linux-dark.png QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$config"
