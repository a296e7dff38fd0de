"""What Orca said and what the X server sent, for orca_check.py.

Speech reads the log orca_launch.py writes, a line per utterance. XEvents follows an X event
stream through xev, noting when each event arrived, so that a test can wait for the display's
own signals: a held key's auto-repeats delivered to a window, or a window mapped on the screen.
Every wait ends on what it waits for; its deadline only bounds a failure.
"""

import re
import subprocess
import threading
import time

DEADLINE_SECONDS = 60

# "1765630000.123 SPEECH OUTPUT: 'Running.'"; a key's echo ends with its voice:
# "... SPEECH OUTPUT: 'return ' {'established': False}".
UTTERANCE = re.compile(r"^(\d+\.\d+) SPEECH OUTPUT: '(.*)'( voice=\w+| \{.*\})?$")


class Failure(Exception):
    pass


def wait_until(what, condition, poll=0.02):
    deadline = time.monotonic() + DEADLINE_SECONDS
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out: " + what)
        time.sleep(poll)


class Speech:
    """Orca's utterances in order, each (unix time, text), the text exactly as Orca said it. A
    key's echo is left out, unless asked for."""

    def __init__(self, path):
        self.path = path

    def all(self, echo=False):
        said = []
        with open(self.path, encoding="utf-8") as log:
            for line in log:
                match = UTTERANCE.match(line.rstrip("\n"))
                if match and (match.group(3) or "").startswith(" {") == echo:
                    said.append((float(match.group(1)), match.group(2)))
        return said

    def caught_up(self, key, since_echo):
        """Waits for Orca to echo `key` (as it names it: "return", "tab") after `since_echo`
        echoes. Orca takes keys in order, so it has then taken every key before it; until it
        has, it may take them in the middle of a window's coming or going and lose track of
        which window is active. Orca 43 may say what a key brought about before its echo."""
        wait_until("Orca to echo %s" % key,
                   lambda: any(s == key + " " for _, s in self.all(echo=True)[since_echo:]))

    def echoes(self):
        return len(self.all(echo=True))

    def mark(self):
        return len(self.all())

    def since(self, mark):
        return [text for _, text in self.all()[mark:]]

    def wait(self, pattern, since, what):
        """The first utterance from `since` on that matches: (unix time, text)."""
        wanted = re.compile(pattern)

        def found():
            return next(((t, s) for t, s in self.all()[since:] if wanted.search(s)), None)

        return wait_until("Orca to say %s (said: %s)" % (what, self.since(since)), found)

    def wait_for_words(self, patterns, since, what):
        """Waits for the utterance that matches the last of `patterns`, and checks that what
        Orca said from `since` up to it matches `patterns`, one utterance each, exactly. Returns
        those utterances."""
        self.wait(patterns[-1], since, what)
        said = self.since(since)
        said = said[:next(i for i, s in enumerate(said) if re.search(patterns[-1], s)) + 1]
        if len(said) != len(patterns) or not all(
                re.search(p, s) for p, s in zip(patterns, said)):
            raise Failure("for %s Orca said %s, not %s" % (what, said, patterns))
        return said


class XEvents:
    """The events xev prints for a window (or the root window), each with its arrival time."""

    def __init__(self, *xev_args):
        self.events = []  # (arrival time, first line, the rest)
        self._lock = threading.Lock()
        # Read as bytes: the text a key types (a carriage return, for one) is printed as it is.
        self._xev = subprocess.Popen(["stdbuf", "-oL", "xev", *xev_args], stdout=subprocess.PIPE)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        block = []
        for raw in self._xev.stdout:
            line = raw.decode(errors="replace")
            if line.strip():
                if not block:
                    block.append(time.time())
                block.append(line.strip())
            elif block:
                with self._lock:
                    self.events.append((block[0], block[1], " ".join(block[2:])))
                block = []

    def close(self):
        self._xev.terminate()
        self._xev.wait()

    def matching(self, kind, pattern=""):
        wanted = re.compile(pattern)
        with self._lock:
            return [
                e for e in self.events
                if e[1].startswith(kind + " event") and wanted.search(e[1] + " " + e[2])
            ]


class KeyPresses(XEvents):
    """The key presses the X server delivers to one window, auto-repeats included."""

    def __init__(self, window):
        super().__init__("-id", str(window), "-event", "keyboard")

    def count(self, keysym):
        return len(self.matching("KeyPress", r"keysym 0x[0-9a-f]+, %s\)" % re.escape(keysym)))


class Mapped(XEvents):
    """Top-level windows as the window manager puts them on the screen: each is reparented into
    its frame, and appears when the frame is mapped. Made once xev is seen to listen: a property
    set on the root window, again until it does, comes back to it."""

    READY = "_ZORVANE_XEV_LISTENS"

    def __init__(self):
        super().__init__("-root", "-event", "substructure", "-event", "property")

        def heard():
            subprocess.run(["xprop", "-root", "-f", self.READY, "8s", "-set", self.READY, "1"],
                           check=True)
            return self.matching("PropertyNotify", self.READY)

        wait_until("xev to listen", heard)

    def appeared(self, window):
        """When `window` (its id as a number) appeared, or None."""
        frames = [
            re.search(r"parent (0x[0-9a-f]+)", e[2]).group(1)
            for e in self.matching("ReparentNotify", r"window 0x0*%x," % window)
        ]
        for arrived, _, rest in self.matching("MapNotify"):
            mapped = re.search(r"window (0x[0-9a-f]+)", rest).group(1)
            if mapped in frames:
                return arrived
        return None
