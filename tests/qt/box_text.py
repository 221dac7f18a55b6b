# SPDX-License-Identifier: MIT
"""Prints the text of the program's box "信息：" as a screen reader reads it
(the names of its labels, through AT-SPI), or with a title as argument, the
labels of the program's window of that title, one a line; with "entry"
after the title, the text of its edit box and where the caret stands, as
"png|3". Exits 1 when no such window is up."""
import sys

import pyatspi


def texts(node):
    if node.getRole() == pyatspi.ROLE_LABEL and node.name:
        yield node.name
    for child in node:
        if child is not None:
            yield from texts(child)


def entries(node):
    if node.getState().contains(pyatspi.STATE_EDITABLE):
        text = node.queryText()
        yield "%s|%d" % (text.getText(0, -1), text.caretOffset)
    for child in node:
        if child is not None:
            yield from entries(child)


for app in pyatspi.Registry.getDesktop(0):
    for window in app or []:
        if window is not None and window.name == (sys.argv[1] if len(sys.argv) > 1 else "信息："):
            print("\n".join(entries(window) if sys.argv[2:] == ["entry"] else texts(window)))
            sys.exit(0)
sys.exit(1)
