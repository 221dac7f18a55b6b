#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real Linux program's command line, where no display is: --help and
# --version answer on standard output with exit code 0, an unknown option
# or a --suffix that cannot be honoured is named on standard error with
# exit code 2, and without a
# display the program ends with exit code 1 and one line on standard error
# that names the cause, in Chinese for a Chinese user, in English otherwise.
# Never an abort.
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
  { expect help "the first line" "$(out | head -1)" "Usage: batch-suffix [--suffix=SUFFIX] [--] [PATH...]"
    expect help "pasting and the empty suffix" "$(out | grep -o -e 'press Ctrl+V' -e 'a.txt becomes a\.' | tr '\n' ' ')" \
      "press Ctrl+V a.txt becomes a. "
    expect help stderr "$(err)" ""; }
run help_in_chinese 0 LANG=zh_CN.UTF-8 -- --help &&
  expect help_in_chinese "the first line" "$(out | head -1)" "用法：batch-suffix [--suffix=后缀] [--] [路径...]"

# An option it does not know, or a suffix it cannot honour: one line, no
# window tried, whatever follows.
while IFS='|' read -r name environment arguments line; do
  # shellcheck disable=SC2086 # the environment and the arguments are lists of words
  run "$name" 2 $environment -- $arguments &&
    { expect "$name" stderr "$(err)" "$line"; expect "$name" stdout "$(out)" ""; }
done <<EOF_CASES
unknown_option|LANG=C.UTF-8|a.txt -x --help|batch-suffix: unknown option '-x' (see batch-suffix --help)
unknown_option_chinese|LANG=zh_CN.UTF-8|--suffix png|batch-suffix：未知选项“--suffix”（参见 batch-suffix --help）
suffix_too_long|LANG=C.UTF-8|--suffix=abcdefghijklmnopq a.txt|batch-suffix: cannot use --suffix=abcdefghijklmnopq: it is longer than 16 bytes (usage: batch-suffix [--suffix=SUFFIX] [--] [PATH...])
suffix_too_long_chinese|LANG=zh_CN.UTF-8|--suffix=中文中文中文 a.txt|batch-suffix：无法使用 --suffix=中文中文中文：超过 16 个字节（用法：batch-suffix [--suffix=后缀] [--] [路径...]）
suffix_with_separator|LANG=C.UTF-8|a.txt --suffix=a/b|batch-suffix: cannot use --suffix=a/b: it holds the path separator '/' (usage: batch-suffix [--suffix=SUFFIX] [--] [PATH...])
EOF_CASES
run suffix_not_utf8 2 LANG=C.UTF-8 -- "--suffix=$(printf 'a\377')" a.txt &&
  expect suffix_not_utf8 stderr "$(err)" "$(printf "batch-suffix: cannot use --suffix=a\377: it is not UTF-8 text (usage: batch-suffix [--suffix=SUFFIX] [--] [PATH...])")"

english="batch-suffix: cannot open the window: no display could be reached (is DISPLAY or WAYLAND_DISPLAY set?)"
chinese="batch-suffix：无法打开窗口：连接不到显示服务器（是否设置了 DISPLAY 或 WAYLAND_DISPLAY？）"
prefix="batch-suffix: cannot open the window:"
# name | environment | arguments | the line expected
while IFS='|' read -r name environment arguments line; do
  # shellcheck disable=SC2086 # the environment and the arguments are lists of words
  run "$name" 1 $environment -- $arguments &&
    { expect "$name" stderr "$(err)" "$line"; expect "$name" stdout "$(out)" ""; }
done <<EOF_CASES
no_display_english|LANG=en_US.UTF-8|a.txt|$english
no_display_chinese|LANG=zh_CN.UTF-8|a.txt|$chinese
no_display_chinese_messages|LANG=C.UTF-8 LC_MESSAGES=zh_CN.UTF-8|a.txt|$chinese
display_not_there|LANG=C.UTF-8 DISPLAY=:4242|a.txt|$prefix nothing answers at the display ":4242" (xcb)
display_not_there_screen|LANG=C.UTF-8 DISPLAY=unix:4242.1|a.txt|$prefix nothing answers at the display "unix:4242.1" (xcb)
wayland_not_there|LANG=C.UTF-8 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=absent|a.txt|$prefix nothing answers at the display "absent" (wayland)
wayland_session_default|LANG=C.UTF-8 XDG_SESSION_TYPE=wayland|a.txt|$prefix nothing answers at the display "wayland-0" (wayland)
wayland_not_there_chinese|LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=wayland;xcb|a.txt|batch-suffix：无法打开窗口：显示服务器“wayland-0”（wayland）没有应答
plugin_unknown|LANG=C.UTF-8 QT_QPA_PLATFORM=nosuchplatform|a.txt|$prefix the Qt platform plugin "nosuchplatform" is not installed
plugin_asked_by_argument|LANG=C.UTF-8 DISPLAY=:4242|-platform nosuchplatform|$prefix the Qt platform plugin "nosuchplatform" is not installed
options_ended|LANG=C.UTF-8|--suffix=png -- -x --help -platform|$english
EOF_CASES

[ "$failures" -eq 0 ] && echo "all command-line cases pass"
exit $((failures > 0))
