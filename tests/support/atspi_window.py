# SPDX-License-Identifier: MIT
"""The one way the accessibility checks find a window on the AT-SPI bus."""
import sys
import time

import pyatspi


def find_window(name, timeout):
    """The top-level window of that name, as soon as some program shows it;
    ends the check when none comes within `timeout` seconds."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            for window in app or []:
                if window is not None and window.name == name:
                    return window
        time.sleep(0.2)
    sys.exit("no window %r on the accessibility bus" % name)
