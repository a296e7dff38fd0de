#!/usr/bin/env bash
# End-to-end run of the real zorvane with Debian's screen reader: Orca, speaking through
# speech-dispatcher and espeak-ng into a silent sound device, under Xvfb and openbox with the
# accessibility bus. The program is driven by keys alone, keys held down included, and what Orca
# says (its own log of every utterance) is checked by orca_check.py. With E2E_ORCA=after-program
# Orca is turned on only once the program is up.
set -euo pipefail

here="$(dirname "$(realpath "$0")")"
# shellcheck source=x_session.sh
source "$here/x_session.sh"
# shellcheck source=a11y_bus.sh
source "$here/a11y_bus.sh"

allow_unanswered_key_events

# Orca and pyatspi come with Debian's Python, not with a python3 that may come first on PATH.
readonly PYTHON=/usr/bin/python3
# A held key repeats after a quarter of a second, then about 30 times a second, so that a few
# repeats come soon. xset's rate would reach the core keyboard only, not the XTEST device that
# xdotool presses keys on; the server's own options set both.
readonly KEY_REPEAT=(-ardelay 250 -arinterval 30)
readonly SPEECH_LOG="$work/speech.log" EVENTS_LOG="$work/orca-events.log"
# ZORVANE_ORCA_DEBUG=<file> keeps Orca's full debug log there, for looking into a failure; it
# slows Orca down.
orca_debug=()
[ -z "${ZORVANE_ORCA_DEBUG:-}" ] || orca_debug=(--debug-file="$(realpath "$ZORVANE_ORCA_DEBUG")")

# Orca's settings, the speech server's and the program's own stay in the test's folder; a session
# without dconf keeps its settings in memory.
use_private_home() {
  export HOME="$work/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
  export XDG_CACHE_HOME="$HOME/.cache" GSETTINGS_BACKEND=memory
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME"
  # Orca's defaults, but no braille display (none is attached) and no sounds.
  cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'SETTINGS'
{
  "general": {"enableBraille": false, "enableSound": false},
  "profiles": {"default": {"profile": ["Default", "default"], "enableBraille": false,
                           "enableSound": false, "pronunciations": {}, "keybindings": {}}},
  "pronunciations": {},
  "keybindings": {}
}
SETTINGS
}

# speech-dispatcher with espeak-ng, its sound going to libao's null device, on the socket Orca
# looks for in $XDG_RUNTIME_DIR. Started here rather than by Orca, so that it is the test's to end.
start_speech_server() {
  local config="$XDG_CONFIG_HOME/speech-dispatcher"
  cat >"$config/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
LogLevel 2
CONF
  printf 'default_driver=null\n' >"$HOME/.libao"
  speech-dispatcher --run-single --timeout 0 --config-dir "$config" --log-dir "$work" \
    --pid-file "$work/speechd.pid" >"$work/speechd.out" 2>&1 &
  pids+=($!)
  wait_for "speech-dispatcher's socket" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
}

has_said() { grep -q "SPEECH OUTPUT: '$1'" "$SPEECH_LOG" 2>/dev/null; }

# A screen reader that never came up fails the test: nothing else here could mean anything.
start_orca() {
  "$PYTHON" "$here/orca_launch.py" "$SPEECH_LOG" "$EVENTS_LOG" "${orca_debug[@]}" \
    >"$work/orca.log" 2>&1 &
  orca_pid=$!
  pids+=("$orca_pid")
  timeout=90 wait_for "Orca to say \"Screen reader on\"" orca_on
  # Only then does it look for a window to start from and take its first event: a program
  # shown earlier would be the window it starts in, and its first focus would go unsaid. Orca
  # 43's words for it, then Orca 48's.
  wait_for "Orca to take events" grep -qE \
    '^[0-9.]+ ORCA: Starting (ATSPI registry\.|Atspi main event loop)$' "$EVENTS_LOG"
}
orca_on() {
  kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended at its start: $(cat "$work/orca.log")"
  has_said 'Screen reader on\.'
}

# Orca takes seconds to shut down on TERM, or hangs in it; a test's Orca has nothing to save, so
# it is ended outright, before the session it reads.
stop_orca() {
  [ -n "${orca_pid:-}" ] || return 0
  { kill -KILL "$orca_pid" && wait "$orca_pid"; } 2>/dev/null || true
}
trap 'stop_orca; cleanup' EXIT

# The half-second for a question is measured on Orca's pace and the program's answers to it, not
# on whatever ctest -j2 runs beside them: everything this test starts runs ahead of its neighbour
# where the system lets it (root may raise a priority; others keep their own).
renice -n -10 -p $$ >/dev/null 2>&1 || true
start_display "${KEY_REPEAT[@]}"
if [ "${E2E_ORCA:-}" = after-program ]; then
  # The screen reader is turned on after the program, on a bus that was switched off until then,
  # as a user does from the desktop: the program must be heard all the same.
  start_switched_off_accessibility_bus
  use_private_home
  start_speech_server
  start_program
  wait_for "the window to be active" active_is_main
  start_orca
else
  start_accessibility_bus
  use_private_home
  start_speech_server
  start_orca
  start_program
  wait_for "the window to be active" active_is_main
fi
# Its module orca_speech.py is imported from the source folder, which is left as it was.
(cd "$here" && PYTHONDONTWRITEBYTECODE=1 "$PYTHON" orca_check.py "$wid" "$work" "$SPEECH_LOG" \
  "$EVENTS_LOG" "${E2E_ORCA:-before-program}") ||
  fail "what Orca said"
kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended during the run: $(cat "$work/orca.log")"
check_close
echo "Orca end-to-end: all checks passed"
