#!/usr/bin/python3
"""Runs Debian's Orca for an end-to-end test, as /usr/bin/orca would, with four changes.

    orca_launch.py SPEECH_LOG EVENTS_LOG [--debug-file=DEBUG_LOG]

1. Every utterance goes to SPEECH_LOG as "<unix time> SPEECH OUTPUT: '<text>'", flushed at
   once, before Orca hands it to the speech server; a key's echo is followed by its voice,
   "SPEECH OUTPUT: 'return ' {...}", as Orca 43 logs it. Orca 43 logs each utterance to its
   "speech" logger; Orca 48 has no such logger, so its speech module's three ways out (_speak,
   speak_key_event, speak_character) are wrapped.
2. EVENTS_LOG gets a line, worded as Orca's debug log words it, when Orca starts taking events
   (Orca 43: "ORCA: Starting ATSPI registry.", Orca 48: "ORCA: Starting Atspi main event loop")
   and each time its event queue holds over 50 events ("FLOOD?") or over 100 ("DELUGE!"). Orca
   43 checks those sizes itself; Orca 48 has no such checks, so the size is read after each
   event it queues, with Orca 43's bounds. The full debug log costs Orca round trips to the
   program for most of its lines, enough to slow it more than anything else in the test; it
   stays for looking into a failure.
3. A debug log, if asked for, is written a line at a time: Orca opens it block-buffered, so a
   reader would see it kilobytes late.
4. Orca runs beside any other Orca of the same user: /usr/bin/orca refuses to start when
   another is running, and its --replace kills every one of them, a parallel test's included.
"""

import builtins
import logging
import os
import runpy
import sys
import time

ORCA = "/usr/bin/orca"
FLOOD, DELUGE = 50, 100


class Log:
    """A file of "<unix time> <text>" lines, each written at once."""

    def __init__(self, path):
        self._file = open(path, "w", buffering=1, encoding="utf-8")

    def note(self, text):
        self._file.write("%.3f %s\n" % (time.time(), text))


def note_queue_size(events, size):
    """Orca 43's verdicts on its queue's size, for an Orca that no longer gives them."""
    if size > DELUGE:
        events.note("EVENT MANAGER: DELUGE! Queue size is %d" % size)
    elif size > FLOOD:
        events.note("EVENT MANAGER: FLOOD? Queue size is %d" % size)


def orca_43(speech_log, events):
    """Orca 43 logs its speech to the "speech" logger and checks its queue in two methods."""
    handler = logging.FileHandler(speech_log, mode="w", encoding="utf-8")
    handler.setFormatter(logging.Formatter("%(created).3f %(message)s"))
    speech = logging.getLogger("speech")
    speech.setLevel(logging.INFO)
    speech.addHandler(handler)

    from orca import event_manager
    from orca import orca

    def noting(check, verdict):
        def checked(manager):
            crowded = check(manager)
            if crowded:
                events.note("EVENT MANAGER: %s Queue size is %d"
                            % (verdict, manager._eventQueue.qsize()))
            return crowded

        return checked

    manager = event_manager.EventManager
    manager._inFlood = noting(manager._inFlood, "FLOOD?")
    manager._inDeluge = noting(manager._inDeluge, "DELUGE!")
    plain_start = orca.start

    def start(*args):
        events.note("ORCA: Starting ATSPI registry.")
        return plain_start(*args)

    orca.start = start


class StartNoted:
    """Orca 48's gi.repository.Atspi, whose event_main() notes the start first."""

    def __init__(self, atspi, events):
        self._atspi = atspi
        self._events = events

    def __getattr__(self, name):
        return getattr(self._atspi, name)

    def event_main(self):
        self._events.note("ORCA: Starting Atspi main event loop")
        return self._atspi.event_main()


def orca_48(speech_log, events):
    """Orca 48 only prints its speech to the debug log, and queues events without a check."""
    from gi.repository import Atspi
    from orca import event_manager
    from orca import orca
    from orca import speech

    said = Log(speech_log)
    plain_speak = speech._speak
    plain_key = speech.speak_key_event
    plain_character = speech.speak_character

    def speak(text, acss, interrupt):
        said.note("SPEECH OUTPUT: '%s'" % text)
        return plain_speak(text, acss, interrupt)

    def speak_key_event(event, acss=None):
        # The voice comes as a list of one, which Orca resolves to the voice itself.
        voice = acss[0] if isinstance(acss, list) and len(acss) == 1 else acss
        said.note("SPEECH OUTPUT: '%s %s' %s"
                  % (event.get_key_name(), event.get_locking_state_string(), dict(voice or {})))
        return plain_key(event, acss)

    def speak_character(character, acss=None):
        said.note("SPEECH OUTPUT: '%s'" % character)
        return plain_character(character, acss)

    speech._speak = speak
    speech.speak_key_event = speak_key_event
    speech.speak_character = speak_character

    # The manager's listener is made with the manager, which is made on import; the scripts
    # register their event types on it only when main() runs, so a listener made here takes
    # every event.
    manager = event_manager.get_manager()
    plain_enqueue = manager._enqueue_object_event

    def enqueue(event):
        plain_enqueue(event)
        note_queue_size(events, manager._event_queue.qsize())

    manager._listener = Atspi.EventListener.new(enqueue)
    orca.Atspi = StartNoted(Atspi, events)


def line_buffered(debug_log):
    """Orca opens the debug file once, with open(path, "w")."""
    plain_open = builtins.open

    def open_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
        if mode == "w" and buffering == -1 and os.path.abspath(str(file)) == debug_log:
            buffering = 1
        return plain_open(file, mode, buffering, *args, **kwargs)

    builtins.open = open_line_buffered


def main():
    speech_log, events_log, orca_args = sys.argv[1], sys.argv[2], sys.argv[3:]
    for debug_file in (a.split("=", 1)[1] for a in orca_args if a.startswith("--debug-file=")):
        line_buffered(os.path.abspath(debug_file))
    sys.argv = [ORCA] + orca_args
    # /usr/bin/orca's functions without its "__main__" block, which also sets up Orca's module
    # path; its main() under another process name and without the look for other Orcas.
    orca = runpy.run_path(ORCA, run_name="orca_launch")
    from orca import orca_platform

    version = int(orca_platform.version.split(".")[0])
    adapt = {43: orca_43, 48: orca_48}.get(version)
    if adapt is None:
        sys.exit("orca_launch.py knows Orca 43 and 48, not %s" % orca_platform.version)
    adapt(speech_log, Log(events_log))
    orca_globals = orca["main"].__globals__
    orca_globals["otherOrcas"] = lambda: []
    set_name = orca_globals["setProcessName"]
    orca_globals["setProcessName"] = lambda name: set_name("orca-e2e")
    sys.exit(orca["main"]())


if __name__ == "__main__":
    main()
