#!/usr/bin/python3
"""The program's main window read through AT-SPI for the window and session tests, as a screen
reader started at that moment finds it. Waits (bounded) for the program to appear on the bus.

  window_atspi.py applications   how many applications named zorvane the bus lists, and whether
                                 one of them is Qt's with the main window
  window_atspi.py bottoms        how far down the client area Label1 and Check1 end, in Qt's
                                 pixels
  window_atspi.py description    Check1's description
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402  (after the version is required)

APPLICATION = "zorvane"
WINDOW = "Zorvane 4"
DEADLINE_SECONDS = 30


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def applications():
    desktop = pyatspi.Registry.getDesktop(0)
    return [a for a in desktop if a is not None and a.name == APPLICATION]


def main_window(application):
    """The program's frame, or None: GTK's bridge would add an application without one."""
    for child in application:
        if child is not None and child.name == WINDOW:
            return child
    return None


def wait_for_window():
    deadline = time.monotonic() + DEADLINE_SECONDS
    while time.monotonic() < deadline:
        for application in applications():
            window = main_window(application)
            if window is not None:
                return window
        # A poll, bounded: a client that has just started the bus has no event to wait for.
        time.sleep(0.1)
    fail("no application %r with the window %r on the accessibility bus" % (APPLICATION, WINDOW))


def control(window, name):
    for child in window:
        if child is not None and child.name == name:
            return child
    fail("the window has no control named %r" % name)


def bottom(accessible, window):
    """From the client area's top: Qt gives window coordinates as the screen's."""
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    top = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
    return extents.y + extents.height - top


def main(command):
    window = wait_for_window()
    if command == "applications":
        found = applications()
        toolkits = sorted(a.get_toolkit_name() for a in found)
        print(len(found), " ".join(toolkits))
    elif command == "bottoms":
        label, box = control(window, "Latest prime"), control(window, "Compact mode")
        print(bottom(label, window), bottom(box, window))
    elif command == "description":
        print(control(window, "Compact mode").description)
    else:
        fail("unknown command %r" % command)


if __name__ == "__main__":
    main(sys.argv[1])
