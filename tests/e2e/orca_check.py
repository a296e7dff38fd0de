#!/usr/bin/env python3
"""What Orca says while someone drives zorvane with keys alone, and that a held key acts once.

Run by orca_e2e.sh once Orca is up and the main window shown:
    orca_check.py WINDOW_ID WORKING_FOLDER SPEECH_LOG EVENTS_LOG before-program|after-program
With Orca started after the program, only the focus, Start and Stop are checked.
What Orca said is read from its own log of every utterance; the program's state, where a check
needs it, through AT-SPI. Prints each step's utterances and the times it measures.
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402  (needs the version chosen above)

from orca_speech import Failure, KeyPresses, Mapped, Speech, wait_until  # noqa: E402

# A held key: its press, then this many of the display's auto-repeats delivered, then its release.
REPEATS = 5
# From the view question's window appearing to Orca saying it: after a flood of progress events
# it took 1.5 to 4.4 s; here about as long as the save question, which nothing comes before
# (0.1 to 0.25 s, two of these tests at once included).
QUESTION_SPOKEN_WITHIN = 0.5
# The questions' windows, by their titles.
SAVE_TITLE = r"^Zorvane 4\.0$"
VIEW_TITLE = r"^View Report\?$"


def orca_version():
    """Orca's major version, which picks the words it says."""
    from orca import orca_platform

    return int(orca_platform.version.split(".")[0])


# Exactly what each Orca version says, one utterance each, "{}" standing for a number, as read
# from each one's speech. Orca 43 (Debian 12) names a button's role "push button" and ends every
# utterance that ends in a letter or a digit with a full stop. Orca 48 (Debian 13) says
# "button", puts no full stop after the window or an announcement (Qt 6.8's announcement event,
# where Orca 43 hears Qt 6.4's hidden notifications), and says the focused button's new name
# before the announcement that follows it.
WORDS = {
    43: {
        "on": "Screen reader on.",
        "window": "Zorvane 4 frame.",
        "button": "{} push button.",
        "text": "Batch size text.",
        "running": ["Running."],
        "stopped": ["Stopped. Latest prime: {}."],
        "save question": ["alert Zorvane 4.0.", "Save to a text file?", "Yes push button."],
        "view question": ["alert View Report?", "Do you want to view this Text file?",
                          "Yes push button."],
    },
    48: {
        "on": "Screen reader on.",
        "window": "Zorvane 4 frame",
        "button": "{} button.",
        "text": "Batch size text.",
        "running": ["Stop button.", "Running"],
        "stopped": ["Resume button.", "Stopped. Latest prime: {}"],
        "save question": ["alert Zorvane 4.0.", "Save to a text file?", "Yes button."],
        "view question": ["alert View Report?", "Do you want to view this Text file?",
                          "Yes button."],
    },
}
SAID = WORDS[orca_version()]


def said_as(phrase):
    """A pattern for exactly the utterance `phrase`, whose "{}" is a number."""
    return "^" + r"(\d+)".join(re.escape(part) for part in phrase.split("{}")) + "$"


def words(step):
    return [said_as(phrase) for phrase in SAID[step]]


def button(name):
    return said_as(SAID["button"].format(name))


RUNNING = words("running")[-1]
STOPPED = words("stopped")[-1]
SAVE_QUESTION = words("save question")[1]
VIEW_QUESTION = words("view question")[1]
BATCH_SIZE = said_as(SAID["text"])
# What Orca echoes of each key pressed here, which tells that Orca has taken it: a combination's
# last key, but of Shift+Tab only the Shift (Orca 43 and 48 alike).
ECHO = {"Tab": "tab", "shift+Tab": "left shift", "Return": "return", "Escape": "escape",
        "space": "space", "alt+s": "s"}
# Where Tab went: a button, or the text box.
FOCUS = "|".join([button("Start"), button("Stop"), button("Resume"), button("Report"),
                  BATCH_SIZE])


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def held(keys_down, keysym, window, before_repeats=None):
    """Holds the keys down until `window` has had REPEATS auto-repeats of the last, then lets go.
    `before_repeats` runs once the keys are down, for a window that a key's press makes."""
    subprocess.run(["xdotool", "keydown", keys_down], check=True)
    try:
        if before_repeats:
            window = before_repeats()
        presses = KeyPresses(window)
        try:
            wait_until("%d repeats of %s" % (REPEATS, keysym),
                       lambda: presses.count(keysym) >= REPEATS)
        finally:
            presses.close()
    finally:
        subprocess.run(["xdotool", "keyup", keys_down], check=True)


def visible_window(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           capture_output=True, text=True).stdout.split()
    return int(found[0]) if found else None


class Program:
    """The main window's controls as AT-SPI gives them, in the window's order: Label1, Check1,
    Command1, Command2, Text1. Each question asks the program."""

    CONTROLS = ("Label1", "Check1", "Command1", "Command2", "Text1")

    def __init__(self):
        desktop = pyatspi.Registry.getDesktop(0)
        apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
        app = next(a for a in apps if a is not None and a.name == "zorvane")
        frame = next(c for c in app if c.getRole() == pyatspi.ROLE_FRAME)
        self.controls = dict(zip(self.CONTROLS, frame))

    def latest_prime(self):
        return self.controls["Label1"].description

    def focused(self):
        return [n for n, c in self.controls.items() if c.getState().contains(pyatspi.STATE_FOCUSED)]


class Check:
    def __init__(self, window, folder, speech_log, events_log):
        self.window = window
        self.folder = folder
        self.speech = Speech(speech_log)
        self.events_log = events_log
        self.report = os.path.join(folder, "Primes.txt")
        self.program = None

    def press(self, key, heard, what):
        """Presses `key`, waits for Orca to say `heard`, then for Orca to have taken every key
        pressed so far (its echo of this one). Returns what Orca said."""
        mark, echoes = self.speech.mark(), self.speech.echoes()
        keys(key)
        _, text = self.speech.wait(heard, mark, what)
        self.speech.caught_up(ECHO[key], echoes)
        return text

    def press_for_words(self, key, step, what):
        """Presses `key`; what Orca says then must be this Orca's words for `step`, exactly. Then
        waits for Orca to have taken every key pressed so far. Returns the mark at the press and
        the words."""
        mark, echoes = self.speech.mark(), self.speech.echoes()
        keys(key)
        said = self.speech.wait_for_words(words(step), mark, what)
        self.speech.caught_up(ECHO[key], echoes)
        return mark, said

    def said(self, mark, step):
        said = self.speech.since(mark)
        print("%s: %s" % (step, said))
        return said

    def launch(self):
        """Orca says it is on, then the window and its focus, and nothing between."""
        expected = [said_as(SAID["on"]), said_as(SAID["window"]), button("Start")]
        self.speech.wait_for_words(expected, 0, "Orca on, the window and the focused Start")
        self.program = Program()

    def started_later(self):
        """Orca came after the program, whose window it finds already shown: a change of focus
        is said, and so are the run's changes."""
        self.program = Program()
        self.press("Tab", BATCH_SIZE, "the focus on the batch size")
        self.press("shift+Tab", button("Start"), "the focus back on Start")

    def enter_starts(self):
        mark, _ = self.press_for_words("Return", "running", "Running after Enter")
        # Stopped after the first tick, so that there is a latest prime to tell.
        wait_until("a prime on the label", self.program.latest_prime)
        return mark

    def enter_stops(self):
        pressed = time.time()
        mark, said = self.press_for_words("Return", "stopped", "the latest prime after Enter")
        spoken = self.speech.all()[mark + len(said) - 1][0]
        print("Enter to 'Stopped': %.0f ms" % ((spoken - pressed) * 1000))
        prime = re.match(STOPPED, said[-1]).group(1)
        if prime != self.program.latest_prime():
            raise Failure("Orca said %s, the label says %s" % (prime, self.program.latest_prime()))
        if self.program.focused() != ["Command1"]:
            raise Failure("the focus moved to %s" % self.program.focused())
        return mark, prime

    def report_asks_and_writes(self, prime):
        """Enter on Report: the save question; Enter on its Yes: the list is written and the view
        question is spoken at once after its window appears; Escape declines it."""
        self.press("Tab", button("Report"), "Report focused")
        mark = self.speech.mark()
        mapped = Mapped()
        try:
            save = self.question_delay(mapped, "save", SAVE_TITLE)
            view = self.question_delay(mapped, "view", VIEW_TITLE)
        finally:
            mapped.close()
        self.said(mark, "Enter on Report, Enter on Yes")
        print("on screen to spoken: save question %.0f ms, view question %.0f ms"
              % (save * 1000, view * 1000))
        if view > QUESTION_SPOKEN_WITHIN:
            raise Failure("the view question was spoken %.2f s after it appeared" % view)
        self.press("Escape", button("Report"), "the focus back on Report")
        with open(self.report, "rb") as report:
            last = report.read().rstrip().split(b"\n")[-1].split()[-1].decode()
        if last != prime:
            raise Failure("the report ends at %s, Orca said %s" % (last, prime))

    def question_delay(self, mapped, which, title):
        """Presses Enter: Orca says the question's words, its title, its text and the focus on
        Yes, exactly. Measures from the question's window appearing to Orca saying the text."""
        step = which + " question"
        mark, _ = self.press_for_words("Return", step, "the " + step)
        spoken, _ = self.speech.wait(words(step)[1], mark, "the " + step)
        box = wait_until("the %s question's window" % which, lambda: visible_window(title))
        appeared = wait_until("the %s question's window mapped" % which,
                              lambda: mapped.appeared(box))
        return spoken - appeared

    def held_key_flips_once(self, keys_down, keysym):
        """From Resume, held down, the key resumes the search once. The program takes its keys in
        order: once Orca has said where a Tab after it went, every repeat was handled. Back on the
        button, a fresh press stops the search again."""
        mark = self.speech.mark()
        held(keys_down, keysym, self.window)
        # Orca 48 says the button's new name too, which must not be taken for the Tab's focus.
        self.speech.wait(RUNNING, mark, "Running after the held key")
        focus = self.press("Tab", FOCUS, "the focus to move after the held key")
        said = self.said(mark, "held " + keys_down)
        announced = [s for s in said if re.match(RUNNING, s) or re.match(STOPPED, s)]
        if len(announced) != 1 or not re.match(RUNNING, announced[0]) \
                or not re.match(BATCH_SIZE, focus):
            raise Failure("held %s announced %s, then Tab went to %s" % (keys_down, announced, focus))
        self.press("shift+Tab", button("Stop"), "the focus back on Stop")
        self.press_for_words(keys_down, "stopped", "the stop after a fresh " + keys_down)

    def held_enter_on_report_asks_once(self):
        """Held down on Report, Enter asks once, and its repeats leave the question open."""
        written = os.stat(self.report)
        self.press("Tab", button("Report"), "Report focused")
        mark = self.speech.mark()

        def question_up():
            self.speech.wait_for_words(words("save question"), mark, "the save question")

            def box():
                if any(re.search(VIEW_QUESTION, s) for s in self.speech.since(mark)):
                    raise Failure("a held Enter answered the save question")
                return visible_window(SAVE_TITLE)

            return wait_until("the save question's window", box)

        held("Return", "Return", None, question_up)
        # Tab inside the box: once Orca says where it went, every repeat before it was handled.
        self.press("Tab", button("No"), "the focus on No")
        said = self.said(mark, "held Enter on Report")
        if any(re.search(VIEW_QUESTION, s) for s in said) or not visible_window(SAVE_TITLE):
            raise Failure("a held Enter answered the save question")
        if sum(bool(re.search(SAVE_QUESTION, s)) for s in said) != 1:
            raise Failure("the save question was asked more than once")
        self.press("Escape", button("Report"), "the focus back on Report")
        now = os.stat(self.report)
        if (now.st_mtime_ns, now.st_size) != (written.st_mtime_ns, written.st_size):
            raise Failure("a held Enter wrote the report")

    def no_flood(self):
        with open(self.events_log, encoding="utf-8") as log:
            flooded = [line.strip() for line in log if "FLOOD" in line or "DELUGE" in line]
        if flooded:
            raise Failure("Orca's event queue flooded: %s" % flooded[:3])


def after_program(check):
    check.started_later()
    mark = check.enter_starts()
    check.enter_stops()
    check.said(mark, "Enter, Enter")
    check.no_flood()


def main():
    check = Check(int(sys.argv[1]), *sys.argv[2:5])
    try:
        if sys.argv[5] == "after-program":
            after_program(check)
            print("Orca checks passed")
            return
        check.launch()
        mark = check.enter_starts()
        _, prime = check.enter_stops()
        check.said(mark, "Enter, Enter")
        # The questions first, while Orca has not yet had the held keys' many events to read.
        check.report_asks_and_writes(prime)
        check.press("shift+Tab", button("Resume"), "the focus back on Resume")
        check.held_key_flips_once("alt+s", "s")
        check.held_key_flips_once("Return", "Return")
        # A button clicks when Space is let go: a repeat's release must not click it.
        check.held_key_flips_once("space", "space")
        check.held_enter_on_report_asks_once()
        check.no_flood()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        print("Orca said: %s" % check.speech.since(0), file=sys.stderr)
        sys.exit(1)
    print("Orca checks passed")


if __name__ == "__main__":
    main()
