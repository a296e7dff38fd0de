#!/usr/bin/env python3
"""What a screen reader meets in the running zorvane, read through AT-SPI with pyatspi: names,
roles, key bindings and states, the run's announcements, and the events.

Roles are compared as AT-SPI's role constants, not as their names, which AT-SPI 2.56 changed
("button" for what 2.46 named "push button"). The program announces the run's changes with Qt
6.8's announcement event, sent as AT-SPI's object:announcement, when built with Qt 6.8 or newer,
and with Qt 6.4's notifications in a hidden status bar otherwise; the toolkit version the
program gives AT-SPI says which.

Run by a11y_e2e.sh once the main window is up: a11y_check.py WINDOW_ID HOLD_FIFO. Every wait
ends on an AT-SPI event, a D-Bus reply or the program's hold; the deadline only bounds a failure.
"""

import math
import re
import subprocess
import sys
import threading
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402  (needs the version chosen above)
from gi.repository import GLib  # noqa: E402

DEADLINE_SECONDS = 60
# The latest prime is passed on at most this often while the search runs.
LATEST_PRIME_PER_SECOND = 4
RUN_SECONDS = 2
EVENT_TYPES = [
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:text-changed",
    "object:state-changed",
    "object:children-changed",
    "object:announcement",
    "focus:",
]
# The main window's controls as a screen reader lists them: role, name, key binding, shown.
CONTROLS = [
    (pyatspi.ROLE_LABEL, "Latest prime", "", True),
    (pyatspi.ROLE_CHECK_BOX, "Compact mode", "Alt+C", True),
    (pyatspi.ROLE_PUSH_BUTTON, "Start", "Alt+S", True),
    (pyatspi.ROLE_PUSH_BUTTON, "Report", "Alt+R", False),
    (pyatspi.ROLE_TEXT, "Batch size", "", True),
]
# Before Qt 6.8 a status bar, never shown, holds the notifications that announce the run's
# changes.
STATUS_BAR = (pyatspi.ROLE_STATUS_BAR, "", "", False)
ANNOUNCEMENT_EVENT_QT = (6, 8)
# An announcement's politeness, in detail1 of object:announcement (AT-SPI's AtspiLive).
POLITE = 1
# At 96 dpi: Command1's region of the client area, as the window tests crop it, compact mode's
# outer size (1770 x 810 twips, which openbox's thin frame keeps) and the client area it gives
# back (3015 x 1470 twips, the window as it started).
COMMAND1_REGION = "57x33+8+32"
COMPACT_OUTER_SIZE = (118, 54)
FULL_CLIENT_SIZE = (201, 98)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Event:
    """An event as it arrived. Only a new description is read, from what the event carried
    (libatspi keeps it), and an announcement's text, which the event carries; nothing else is
    asked of the program, which may be held."""

    def __init__(self, event):
        self.arrived = time.monotonic()
        self.type = event.type
        self.detail1 = event.detail1
        self.path = event.source.path
        self.source = event.source
        self.text = None
        if event.type == "object:property-change:accessible-description":
            self.text = event.source.description
        self._announced = None
        if event.type == "object:announcement":
            self._announced = event.any_data if isinstance(event.any_data, str) else ""

    def announced(self):
        """The text announced, or None: an object:announcement's own, or a notification's that
        is shown. The latter asks the program, so only while it is not held, and soon after the
        event: the program has a few notifications and reuses them."""
        if self._announced is None:
            shown = self.type == "object:state-changed:showing" and self.detail1 == 1
            notification = shown and self.source.getRole() == pyatspi.ROLE_NOTIFICATION
            self._announced = self.source.name if notification else ""
        return self._announced or None


class Listener:
    def __init__(self):
        self.events = []
        for event_type in EVENT_TYPES:
            pyatspi.Registry.registerEventListener(self._on_event, event_type)

    def _on_event(self, event):
        self.events.append(Event(event))

    def since(self, start, event_type=None, path=None, end=None):
        return [
            e
            for e in self.events[start:end]
            if (event_type is None or e.type.startswith(event_type))
            and (path is None or e.path == path)
        ]


def run_until(what, condition):
    """Runs the main loop, taking events in, until `condition` holds."""
    context = GLib.MainContext.default()
    expired = []
    # Wakes the loop at the deadline; returning None ends the timer.
    timer = GLib.timeout_add_seconds(DEADLINE_SECONDS, expired.append, True)
    while not condition():
        if expired:
            fail("timed out: " + what)
        context.iteration(True)
    if not expired:
        GLib.source_remove(timer)


def run_for(seconds):
    """Takes events in for a stretch of the program's running."""
    done = []
    GLib.timeout_add(int(seconds * 1000), done.append, True)
    run_until("a pause", lambda: done)


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def has_state(accessible, state):
    return accessible.getState().contains(state)


def key_binding(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return ""
    return action.getKeyBinding(0) if action.nActions > 0 else ""


def settle(accessible):
    """Two calls the program answers in turn: whatever it posted before the first (a repaint
    among it) is done and sent to the display by the second reply."""
    for _ in range(2):
        accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def client_size(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.width, extents.height


def client_size_within(window_id, outer):
    """The client area inside an outer size (pixels), less the window manager's frame."""
    text = subprocess.run(
        ["xprop", "-id", window_id, "_NET_FRAME_EXTENTS"], capture_output=True, text=True
    ).stdout
    left, right, top, bottom = (int(n) for n in re.findall(r"\d+", text.split("=")[-1]))
    return outer[0] - left - right, outer[1] - top - bottom


def region_signature(window_id, region):
    capture = subprocess.run(
        ["import", "-window", window_id, "-crop", region, "+repage", "png:-"],
        capture_output=True,
        check=True,
    ).stdout
    return subprocess.run(
        ["identify", "-format", "%#", "png:-"], input=capture, capture_output=True, check=True
    ).stdout


def is_prime(n):
    return n > 1 and all(n % d for d in range(2, math.isqrt(n) + 1))


def find_program():
    """The program's accessible application, once it has joined the bus. Call with the
    listener registered, so that the registry's news of its arrival is not missed."""
    desktop = pyatspi.Registry.getDesktop(0)

    def program():
        return next((a for a in children(desktop) if a is not None and a.name == "zorvane"), None)

    # The program joins the bus on its own time; the registry tells when it does.
    run_until("the program on the accessibility bus", lambda: program() is not None)
    return program()


def announces_by_event(program):
    """Whether the program was built with Qt 6.8 or newer, as its toolkit version says: Debian
    builds a program against the Qt it then runs on."""
    if program.toolkitName != "Qt":
        fail("the program's toolkit is %r, not Qt" % program.toolkitName)
    major, minor = (int(n) for n in program.toolkitVersion.split(".")[:2])
    return (major, minor) >= ANNOUNCEMENT_EVENT_QT


def main_window(program):
    frames = [c for c in children(program) if c.getRole() == pyatspi.ROLE_FRAME]
    if len(frames) != 1 or frames[0].name != "Zorvane 4":
        fail("no single frame named Zorvane 4: %s" % [(c.getRoleName(), c.name) for c in frames])
    return frames[0]


def describe(accessible, depth=0):
    """One line per object: role, name, description, key binding, showing and focused."""
    states = [
        name
        for state, name in ((pyatspi.STATE_SHOWING, "showing"), (pyatspi.STATE_FOCUSED, "focused"))
        if has_state(accessible, state)
    ]
    line = "%s%s %r" % ("  " * depth, accessible.getRoleName(), accessible.name)
    if accessible.description:
        line += " desc=%r" % accessible.description
    if key_binding(accessible):
        line += " key=%s" % key_binding(accessible)
    print(line + (" [%s]" % ",".join(states) if states else ""))
    for child in children(accessible):
        describe(child, depth + 1)


def check_tree(frame, by_event):
    controls = children(frame)
    found = [
        (c.getRole(), c.name, key_binding(c), has_state(c, pyatspi.STATE_SHOWING))
        for c in controls
    ]
    if found != CONTROLS + ([] if by_event else [STATUS_BAR]):
        fail("the main window's controls are %s" % [(c.getRoleName(),) + f[1:]
                                                     for c, f in zip(controls, found)])
    for control in controls:
        wants_description = control.name in ("Compact mode", "Batch size")
        if bool(control.description) != wants_description:
            fail("%s has the description %r" % (control.name, control.description))
    if not has_state(controls[2], pyatspi.STATE_FOCUSED):
        fail("Start does not have the focus at start-up")
    return {c.name: c for c in controls}


def check_focus_is_seen(listener, window_id, frame, controls):
    """Command1's pixels with the focus and without: Qt's default-button frame once looked the
    same either way."""
    settle(frame)
    focused = region_signature(window_id, COMMAND1_REGION)
    start = len(listener.events)
    keys("Tab")
    text1 = controls["Batch size"].path
    run_until("the focus on the batch size", lambda: listener.since(start, "focus:", text1))
    settle(frame)
    if region_signature(window_id, COMMAND1_REGION) == focused:
        fail("Start looks the same with the focus and without")
    start = len(listener.events)
    keys("shift+Tab")
    button = controls["Start"].path
    run_until("the focus back on Start", lambda: listener.since(start, "focus:", button))


def announcement(listener, start, prefix):
    for e in listener.since(start):
        if (e.announced() or "").startswith(prefix):
            return e
    return None


def check_announced_as_built(announced, frame, by_event):
    """Qt 6.8's announcements come from the main window, polite; Qt 6.4's are notifications."""
    for e in announced:
        if by_event:
            right = (e.type, e.path, e.detail1) == ("object:announcement", frame.path, POLITE)
        else:
            right = e.type == "object:state-changed:showing"
        if not right:
            fail("%r was announced by %s from %s with detail1 %d"
                 % (e.announced(), e.type, e.source.name, e.detail1))


def check_run_is_told_calmly(listener, frame, controls, by_event):
    """Two seconds of running: the label's name stays, its description follows the latest prime
    a few times a second, Start/Stop is announced as the program's Qt announces, and no other
    control's description changes."""
    label = controls["Latest prime"].path
    start = len(listener.events)
    pressed = time.monotonic()
    keys("alt+s")
    run_until("Running announced", lambda: announcement(listener, start, "Running"))
    run_for(RUN_SECONDS)
    keys("alt+s")
    run_until("Stopped announced", lambda: announcement(listener, start, "Stopped"))
    stopped = announcement(listener, start, "Stopped")
    # The program cannot have been running longer than from the key to the news of its stop.
    span = stopped.arrived - pressed
    names = listener.since(start, "object:property-change:accessible-name", label)
    texts = listener.since(start, "object:text-changed", label)
    descriptions = listener.since(start, "object:property-change:accessible-description", label)
    bound = math.floor(LATEST_PRIME_PER_SECOND * span) + 2
    print(
        "label over %.2f s of running: %d name, %d text and %d description changes (bound %d)"
        % (span, len(names), len(texts), len(descriptions), bound)
    )
    if names or texts:
        fail("the label's name or text changed while running")
    if not 2 <= len(descriptions) <= bound:
        fail("the label's description changed %d times, not 2..%d" % (len(descriptions), bound))
    described = listener.since(start, "object:property-change:accessible-description")
    if {e.path for e in described} != {label}:
        fail("descriptions changed on %s" % sorted({e.source.name for e in described}))
    announced = [e for e in listener.since(start) if e.announced()]
    if [e.announced() for e in announced][:1] != ["Running"] or len(announced) != 2:
        fail("announced %s" % [e.announced() for e in announced])
    check_announced_as_built(announced, frame, by_event)
    return stopped.announced(), descriptions[-1].text


def check_latest_prime_readable(frame, told, latest):
    focused = [c for c in children(frame) if has_state(c, pyatspi.STATE_FOCUSED)]
    if len(focused) != 1 or focused[0].name != "Resume":
        fail("the focus is not on Resume after the stop: %s" % [c.name for c in focused])
    if focused[0].description:
        fail("the focused button says %r of itself" % focused[0].description)
    match = re.fullmatch(r"Stopped\. Latest prime: (\d+)", told)
    if match is None:
        fail("the stop was announced as %r" % told)
    if match.group(1) != latest or not is_prime(int(latest)):
        fail("the stop told %s, the label %s" % (match.group(1), latest))


def toggle(box):
    action = box.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Toggle" not in names:
        fail("the check box has no Toggle action: %s" % names)
    action.doAction(names.index("Toggle"))


def check_compact_mode(listener, window_id, frame, controls):
    """The box's own Toggle action shrinks the window as a click does; the cut-off controls are
    no longer shown, so Tab cannot reach them; Alt+C brings them back."""
    box = controls["Compact mode"]
    toggle(box)
    if client_size(frame) != client_size_within(window_id, COMPACT_OUTER_SIZE):
        fail("compact mode gave the client area %s" % (client_size(frame),))
    showing = [c.name for c in children(frame) if has_state(c, pyatspi.STATE_SHOWING)]
    if showing != ["Latest prime", "Compact mode"] or not has_state(box, pyatspi.STATE_CHECKED):
        fail("in compact mode %s show" % showing)
    if not has_state(box, pyatspi.STATE_FOCUSED):
        fail("the focus did not go to the check box in compact mode")
    # Tab must stay on the box; Alt+C, taken after it, shows where the focus was left.
    start = len(listener.events)
    keys("Tab", "alt+c")
    run_until(
        "Alt+C to leave compact mode",
        lambda: listener.since(start, "object:state-changed:checked", box.path),
    )
    if client_size(frame) != FULL_CLIENT_SIZE:
        fail("leaving compact mode gave the client area %s" % (client_size(frame),))
    if not has_state(box, pyatspi.STATE_FOCUSED):
        fail("Tab in compact mode took the focus off the check box")


class HoldChannel:
    """The program's side says "held" through the FIFO and waits for a line back."""

    def __init__(self, fifo):
        self.fifo = fifo
        self.said = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        with open(self.fifo) as channel:
            self.said.append(channel.readline().strip())
        GLib.idle_add(lambda: False)  # wakes the main loop

    def release(self):
        with open(self.fifo, "w") as channel:
            channel.write("go\n")


def alert_focused(listener, start):
    return any(e.type == "focus:" and e.source.name == "Yes" for e in listener.since(start))


def check_progress_bar(listener, program, fifo):
    """Report writes the list with the progress window up. Its value changes reach the bus while
    the list is written (the program is held at half way), and the bar ends at 100."""
    hold = HoldChannel(fifo)
    start = len(listener.events)
    keys("alt+r")
    run_until("the save question", lambda: alert_focused(listener, start))
    start = len(listener.events)
    keys("Return")
    run_until("the program's hold in the middle of the report", lambda: hold.said)
    if hold.said != ["held"]:
        fail("the program said %s instead of held" % hold.said)
    # Nothing here may ask the program anything: it is held.
    value = "object:property-change:accessible-value"
    run_until("a value change while the report is written", lambda: listener.since(start, value))
    print("value changes on the bus while held: %d" % len(listener.since(start, value)))
    hold.release()
    after = len(listener.events)
    run_until("the view question", lambda: alert_focused(listener, after))
    keys("Escape")
    bars = [c for c in children(program) if c.getRole() == pyatspi.ROLE_PROGRESS_BAR]
    if [b.name for b in bars] != ["Writing report"]:
        fail("no progress bar named Writing report: %s" % [b.name for b in bars])
    bar = bars[0].queryValue()
    ends = (bar.currentValue, bar.minimumValue, bar.maximumValue)
    if ends != (100, 0, 100):
        fail("the bar ends at %s of %s..%s" % ends)
    sources = {e.path for e in listener.since(start, value)}
    if sources != {bars[0].path}:
        fail("value changes came from %s" % sources)
    # The percentage's caption is no name of its own, changing with every step.
    names = listener.since(start, "object:property-change:accessible-name", end=after)
    if names:
        fail("%d name changes while the list was written" % len(names))


def main():
    window_id, fifo = sys.argv[1], sys.argv[2]
    listener = Listener()
    program = find_program()
    frame = main_window(program)
    describe(program)
    by_event = announces_by_event(program)
    print("Qt %s: the run's changes are announced by %s"
          % (program.toolkitVersion, "object:announcement" if by_event else "notifications"))
    controls = check_tree(frame, by_event)
    check_focus_is_seen(listener, window_id, frame, controls)
    told, latest = check_run_is_told_calmly(listener, frame, controls, by_event)
    check_latest_prime_readable(frame, told, latest)
    check_compact_mode(listener, window_id, frame, controls)
    check_progress_bar(listener, program, fifo)
    print("accessibility checks passed")


if __name__ == "__main__":
    main()
