# SPDX-License-Identifier: MIT
"""What a screen reader learns of the running program through AT-SPI.

Finds the program's window on the accessibility bus, prints its tree with
roles, names, descriptions and label relations, and checks that the window
is a window, and that the suffix box is named and labelled by "新后缀： ."
and described by the hint below it, which also tells of pasting files and of Ctrl+Z.
Exits 1 when a check fails.
"""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from atspi_window import find_window  # noqa: E402

CAPTION = "批量修改文件后缀"
NAME_LABEL = "新后缀： ."
HINT = "把文件框选后拖入本窗口，即可修改为上面的后缀，或复制文件后在本窗口按 Ctrl+V。按 Ctrl+Z 撤销上次改名。"



def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def walk(node, depth=0):
    yield node, depth
    for child in node:
        yield from walk(child, depth + 1)


def main():
    window = find_window(CAPTION, timeout=30)
    failures = []
    for node, depth in walk(window):
        print("%s%s %r description=%r labelled_by=%r" % (
            "  " * depth, node.getRoleName(), node.name, node.description, labelled_by(node)))
    if window.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
        failures.append("the window's role is %s" % window.getRoleName())
    boxes = [node for node, _ in walk(window)
             if node.getState().contains(pyatspi.STATE_EDITABLE)]
    if len(boxes) != 1:
        failures.append("%d editable controls" % len(boxes))
    else:
        box = boxes[0]
        if box.name != NAME_LABEL:
            failures.append("the box's name is %r" % box.name)
        if box.description != HINT:
            failures.append("the box's description is %r" % box.description)
        if labelled_by(box) != [NAME_LABEL]:
            failures.append("the box is labelled by %r" % labelled_by(box))
    for failure in failures:
        print("FAILED:", failure)
    sys.exit(1 if failures else 0)


main()
