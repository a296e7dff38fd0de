#!/usr/bin/env bash
# End-to-end run of the real zorvane as a screen reader meets it: under Xvfb and openbox with a
# private D-Bus session and the accessibility bus, driven by keys and the controls' accessible
# actions, read back through AT-SPI by a11y_check.py. The program is started with Qt's own
# -style option, which must reach Qt and not be taken for one of the program's.
set -euo pipefail

# shellcheck source=x_session.sh
source "$(dirname "$(realpath "$0")")/x_session.sh"
# shellcheck source=a11y_bus.sh
source "$(dirname "$(realpath "$0")")/a11y_bus.sh"

allow_unanswered_key_events

# pyatspi comes with Debian's Python, not with a python3 that may come first on PATH.
readonly PYTHON=/usr/bin/python3
CHECK="$(dirname "$(realpath "$0")")/a11y_check.py"
readonly CHECK

# Qt's options pass through to Qt; --version still needs no display; unknown options still fail.
check_command_line() {
  local options
  for options in "-style fusion" "-reverse" "--platform offscreen" "-stylesheet=none.qss"; do
    # shellcheck disable=SC2086 # each entry is an option and maybe its value
    [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" $options --version)" = "zorvane 4.0.0" ] ||
      fail "$options --version did not print the version"
  done
  ! env -u DISPLAY -u WAYLAND_DISPLAY "$program" --bogus 2>/dev/null || fail "--bogus was accepted"
}

# The program holds in the middle of the report until released through this FIFO.
readonly HOLD_FIFO="$work/hold"
mkfifo "$HOLD_FIFO"
export ZORVANE_TEST_HOLD="$HOLD_FIFO" ZORVANE_TEST_HOLD_PERCENT=50

check_command_line
start_display
start_accessibility_bus
start_program
wait_for "the window to be active" active_is_main
"$PYTHON" "$CHECK" "$wid" "$HOLD_FIFO" || fail "the accessibility checks"
check_close
echo "accessibility end-to-end: all checks passed"
