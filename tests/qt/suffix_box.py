# SPDX-License-Identifier: MIT
"""What a screen reader reads of the running program, through AT-SPI.
  suffix_box.py box    the suffix box's text and where its caret stands, as
                       TEXT|CARET
  suffix_box.py hear SECONDS
                       the names of the items that take the focus meanwhile
Exits 1 when there is no such box."""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from atspi_window import find_window  # noqa: E402


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def box():
    for node in walk(find_window("批量修改文件后缀", timeout=30)):
        if node.getState().contains(pyatspi.STATE_EDITABLE):
            text = node.queryText()
            print("%s|%d" % (text.getText(0, -1), text.caretOffset))
            return 0
    return 1


def hear(seconds):
    """Prints the name of each item that takes the focus, as a screen reader
    hears it while keys move through a menu, until `seconds` have passed; a
    first empty line says that it listens."""
    from gi.repository import GLib

    def heard(event):
        if event.detail1 and event.source is not None and event.source.name:
            print(event.source.name, flush=True)

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    GLib.idle_add(lambda: print(flush=True) or False)
    pyatspi.Registry.start()
    return 0


sys.exit(box() if sys.argv[1] == "box" else hear(float(sys.argv[2])))
