# SPDX-License-Identifier: MIT
"""The installed program, read inside the clean root as a screen reader
reads it (AT-SPI), with the fonts it has loaded.

    clean_root_window.py window PID   the window's texts, and whether the font
                                      files that process has loaded cover
                                      every character of them
    clean_root_window.py box          waits for the completion box, checks
                                      that it says 改名完毕！ with a 确定 button,
                                      and presses the button

Prints what it read; exits 1 when a check fails.
"""
import subprocess
import sys

import pyatspi
from atspi_window import find_window

CAPTION = "批量修改文件后缀"
BOX_CAPTION = "信息："
DONE = "改名完毕！"
BUTTON = "确定"
FONT_FILES = (".ttf", ".ttc", ".otf", ".otc", ".pfb", ".pcf.gz")



def nodes(node):
    yield node
    for child in node:
        yield from nodes(child)


def texts(window, roles):
    return [node.name for node in nodes(window) if node.getRole() in roles and node.name]


def loaded_fonts(pid):
    with open("/proc/%s/maps" % pid, encoding="utf-8", errors="replace") as maps:
        paths = {line.split(None, 5)[-1].strip() for line in maps if len(line.split()) == 6}
    return {path for path in paths if path.endswith(FONT_FILES)}


def fonts_with(character):
    listed = subprocess.run(["fc-list", "--format", "%{file}\n", ":charset=%x" % ord(character)],
                            capture_output=True, text=True, check=True).stdout
    return set(listed.split("\n")) - {""}


def check_window(pid):
    window = find_window(CAPTION, timeout=60)
    shown = texts(window, (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC))
    print("labels:", shown)
    fonts = loaded_fonts(pid)
    print("font files the program has loaded:", sorted(fonts))
    characters = sorted({c for text in shown for c in text if not c.isspace()})
    uncovered = [c for c in characters if not fonts_with(c) & fonts]
    if not shown:
        return ["the window shows no labels"]
    if uncovered:
        return ["no loaded font has a glyph for %s: they are drawn as boxes" % " ".join(uncovered)]
    print("every one of the %d characters comes from a loaded font" % len(characters))
    return []


def check_box():
    box = find_window(BOX_CAPTION, timeout=60)
    message = texts(box, (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC))
    buttons = [node for node in nodes(box) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    print("box says %r, buttons %r" % (message, [button.name for button in buttons]))
    failures = []
    if not any(DONE in text for text in message):
        failures.append("the box does not say %s" % DONE)
    if [button.name for button in buttons] != [BUTTON]:
        failures.append("the box's buttons are not just %s" % BUTTON)
    for button in buttons[:1]:
        button.queryAction().doAction(0)
    return failures


def main():
    failures = check_window(sys.argv[2]) if sys.argv[1] == "window" else check_box()
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


main()
