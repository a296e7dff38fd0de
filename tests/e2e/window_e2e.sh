#!/usr/bin/env bash
# End-to-end run of the real zorvane under Xvfb and openbox: driven by xdotool, the window's
# state read back with xprop, xwininfo and captures of its pixels.
set -euo pipefail

# shellcheck source=x_session.sh
source "$(dirname "$(realpath "$0")")/x_session.sh"

check_version() {
  "$program" --version | grep -qx 'zorvane 4.0.0' || fail "--version does not print zorvane 4.0.0"
}

check_start_stop() {
  local label0 command0 label1 command1
  label0="$(signature "$LABEL")"
  command0="$(signature "$COMMAND1")"
  [ "$(colours "$COMMAND2")" -eq 1 ] || fail "Report shows before the first Start"
  wait_for "the window to be active" active_is_main
  xdotool key Return
  wait_for "the label to show a prime after Enter" differs_from "$LABEL" "$label0"
  label1="$(signature "$LABEL")"
  wait_for "the label to keep changing while running" differs_from "$LABEL" "$label1"
  command1="$(signature "$COMMAND1")"
  [ "$command1" != "$command0" ] || fail "Enter left the Start caption"
  [ "$(colours "$COMMAND2")" -eq 1 ] || fail "Report shows while running"
  xdotool key Return
  wait_for "Report to show after the second Enter" shows_report
  [ "$(signature "$COMMAND1")" != "$command1" ] || fail "the second Enter left the Stop caption"
  label1="$(signature "$LABEL")"
  for _ in 1 2 3 4 5; do
    [ "$(signature "$LABEL")" = "$label1" ] || fail "the label changes after Stop"
  done
}

# Check1's point near its left end, which compact mode keeps in view.
readonly CHECK1_AT="102 16"

# The first size is the client area's 3015 x 1470 twips inside whatever frame openbox draws.
check_client_area() {
  [ "$(xwininfo -id "$wid" | grep -cE 'Width: 201$|Height: 98$')" = 2 ] ||
    fail "the client area is not 3015 x 1470 twips"
}

check_window_kind() {
  xprop -id "$wid" WM_NAME | grep -q '"Zorvane 4"' || fail "caption is not Zorvane 4"
  has_state SKIP_TASKBAR || fail "the window has a taskbar button"
  xprop -id "$wid" _NET_WM_WINDOW_TYPE | grep -q UTILITY || fail "not a tool window"
}

start_display
check_version
start_program
check_window_kind
check_start_stop
check_client_area
check_compact_mode "$CHECK1_AT"
check_close
echo "window end-to-end: all checks passed"
