#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# high-contrast-prefix.sh PREFIX COMMAND [ARGS...]
# Gives the Wine prefix a high-contrast black colour scheme, as the Windows
# display settings write it to the registry, then runs COMMAND.
set -euo pipefail
prefix=$1; shift
run=$(dirname "$0")/../../scripts/wine-run.sh
reg() { "$run" "$prefix" reg add "$@" /f >/dev/null; }

reg 'HKCU\Control Panel\Accessibility\HighContrast' /v Flags /t REG_SZ /d 127
reg 'HKCU\Control Panel\Accessibility\HighContrast' /v 'High Contrast Scheme' /t REG_SZ /d 'High Contrast Black'
for colour in 'ButtonFace=0 0 0' 'ButtonText=255 255 255' 'Window=0 0 0' 'WindowText=255 255 255' \
              'GrayText=0 255 0' 'Hilight=26 235 255' 'HilightText=0 0 0'; do
  reg 'HKCU\Control Panel\Colors' /v "${colour%%=*}" /t REG_SZ /d "${colour#*=}"
done
WINEPREFIX=$prefix wineserver -w
exec "$@"
