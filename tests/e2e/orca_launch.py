#!/usr/bin/python3
"""Runs Debian's Orca for an end-to-end test, as /usr/bin/orca would, with four changes.

    orca_launch.py SPEECH_LOG EVENTS_LOG [--debug-file=DEBUG_LOG]

1. Every utterance goes to SPEECH_LOG as "<unix time> SPEECH OUTPUT: '<text>'", flushed at
   once: Orca logs each one to its "speech" logger before it hands it to the speech server.
2. EVENTS_LOG gets a line, worded as Orca's debug log words it, when Orca starts taking events
   ("ORCA: Starting ATSPI registry.") and each time it finds its event queue flooded (over 50
   events, "FLOOD?") or deluged (over 100, "DELUGE!"). The full debug log costs Orca round
   trips to the program for most of its lines, enough to slow it more than anything else in
   the test; it stays for looking into a failure.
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


def log_speech(speech_log):
    handler = logging.FileHandler(speech_log, mode="w", encoding="utf-8")
    handler.setFormatter(logging.Formatter("%(created).3f %(message)s"))
    speech = logging.getLogger("speech")
    speech.setLevel(logging.INFO)
    speech.addHandler(handler)


def log_events(events_log):
    # After /usr/bin/orca has set up its module path.
    from orca import event_manager
    from orca import orca

    log = open(events_log, "w", buffering=1, encoding="utf-8")

    def note(text):
        log.write("%.3f %s\n" % (time.time(), text))

    def noting(check, verdict):
        def checked(manager):
            crowded = check(manager)
            if crowded:
                note("EVENT MANAGER: %s Queue size is %d" % (verdict, manager._eventQueue.qsize()))
            return crowded

        return checked

    manager = event_manager.EventManager
    manager._inFlood = noting(manager._inFlood, "FLOOD?")
    manager._inDeluge = noting(manager._inDeluge, "DELUGE!")
    plain_start = orca.start

    def start(*args):
        note("ORCA: Starting ATSPI registry.")
        return plain_start(*args)

    orca.start = start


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
    log_speech(speech_log)
    sys.argv = [ORCA] + orca_args
    # /usr/bin/orca's functions without its "__main__" block; its main() under another process
    # name and without the look for other Orcas.
    orca = runpy.run_path(ORCA, run_name="orca_launch")
    log_events(events_log)
    orca_globals = orca["main"].__globals__
    orca_globals["otherOrcas"] = lambda: []
    set_name = orca_globals["setProcessName"]
    orca_globals["setProcessName"] = lambda name: set_name("orca-e2e")
    sys.exit(orca["main"]())


if __name__ == "__main__":
    main()
