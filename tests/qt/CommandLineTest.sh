#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real Linux program's command line, where no display is: --help and
# --version answer on standard output with exit code 0, and without a
# display the program ends with exit code 1 and one line on standard error,
# in Chinese for a Chinese user, in English otherwise. Never an abort.
#   CommandLineTest.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# run NAME EXPECTED_CODE ENV... -- ARGS...: runs the program with no
# display and only the given environment.
run() {
  local name=$1 expected=$2
  shift 2
  local environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work" "${environment[@]}" \
    "$program" "$@" >"$work/out" 2>"$work/err"
  code=$?
  if [ "$code" -ne "$expected" ]; then
    echo "FAIL $name: exit code $code, expected $expected; stderr:" >&2
    cat "$work/err" >&2
    failures=$((failures + 1))
    return 1
  fi
}
expect() {  # expect NAME WHAT ACTUAL EXPECTED
  if [ "$3" != "$4" ]; then
    printf 'FAIL %s: %s is\n%s\nexpected:\n%s\n' "$1" "$2" "$3" "$4" >&2
    failures=$((failures + 1))
  fi
}
out() { cat "$work/out"; }
err() { cat "$work/err"; }

run version 0 LANG=C.UTF-8 -- --version &&
  { expect version stdout "$(out)" "batch-suffix $version"; expect version stderr "$(err)" ""; }
run help 0 LANG=C.UTF-8 -- a.txt --help &&
  { expect help "the first line" "$(out | head -1)" "Usage: batch-suffix [--help | --version]"
    expect help stderr "$(err)" ""; }
run help_in_chinese 0 LANG=zh_CN.UTF-8 -- --help &&
  expect help_in_chinese "the first line" "$(out | head -1)" "用法：batch-suffix [--help | --version]"

english="batch-suffix: cannot open the window: no display could be reached (is DISPLAY or WAYLAND_DISPLAY set?)"
chinese="batch-suffix：无法打开窗口：连接不到显示服务器（是否设置了 DISPLAY 或 WAYLAND_DISPLAY？）"
# name | environment | the line expected
while IFS='|' read -r name environment line; do
  # shellcheck disable=SC2086 # the environment is a list of words
  run "$name" 1 $environment -- a.txt &&
    { expect "$name" stderr "$(err)" "$line"; expect "$name" stdout "$(out)" ""; }
done <<EOF_CASES
no_display_english|LANG=en_US.UTF-8|$english
no_display_chinese|LANG=zh_CN.UTF-8|$chinese
no_display_chinese_messages|LANG=C.UTF-8 LC_MESSAGES=zh_CN.UTF-8|$chinese
display_not_there|LANG=C.UTF-8 DISPLAY=:4242|$english
wayland_not_there|LANG=C.UTF-8 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=absent|$english
EOF_CASES

[ "$failures" -eq 0 ] && echo "all command-line cases pass"
exit $((failures > 0))
