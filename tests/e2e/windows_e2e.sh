#!/usr/bin/env bash
# End-to-end run of the real zorvane.exe under Wine, in Xvfb with openbox, driven by xdotool
# and read back with xprop, xwininfo and captures of its pixels: the window, Start and Stop,
# compact mode, the Report button with its progress window and a real Notepad, Alt+F4.
#   windows_e2e.sh WINE_RUN STATE_DIR zorvane.exe
set -euo pipefail

# shellcheck source=x_session.sh
source "$(dirname "$(realpath "$0")")/x_session.sh"
# shellcheck source=report_session.sh
source "$(dirname "$(realpath "$0")")/report_session.sh"

readonly WINE_STATE="$2"
# 77 primes a tick, typed over the whole text a click into Text1 selects: a text left in place
# would make the batch 1000 or more, and the report's count no multiple of 77 ticks. Three seen
# ticks give a report of some ten thousand primes, which Notepad opens in a moment.
readonly BATCH=77 TICKS=3 TABLE_PRIMES=10000001
# Wine draws the tool window's frame itself, inside the X window: 3 px borders and a small
# title bar, whose height at 96 dpi is each Wine version's own. The X window is the client area
# (201 x 98 px) and that frame.
declare -A WINE_TITLE_BARS=([8]=16 [10]=18)
wine_version="$(env -u TMPDIR WINEDEBUG=-all wine --version)"
title_bar="${WINE_TITLE_BARS[$(sed -E 's/^wine-([0-9]+).*/\1/' <<<"$wine_version")]:-}"
[ -n "$title_bar" ] || fail "the title bar's height under $wine_version is not known"
readonly FULL_X_SIZE="207 $((98 + 6 + title_bar))"
# Client coordinates in the X window: a point X Y, or a capture W H X Y (WxH+X+Y).
frame_point() { echo "$(($1 + 3)) $(($2 + 3 + title_bar))"; }
frame_region() { echo "$1x$2+$(($3 + 3))+$(($4 + 3 + title_bar))"; }
# Captures of Label1, Command1 and Command2, and the points clicked on Check1's box and in Text1.
W_LABEL="$(frame_region 86 13 8 8)"
W_COMMAND1="$(frame_region 57 33 8 32)"
W_COMMAND2="$(frame_region 57 33 72 32)"
CHECK1_AT="$(frame_point 102 16)"
TEXT1_AT="$(frame_point 100 81)"
readonly W_LABEL W_COMMAND1 W_COMMAND2 CHECK1_AT TEXT1_AT

# The hold's channel: two named events in the program's prefix, waited for and set by the test's
# hold_gate.exe, which runs there too.
: "${ZORVANE_HOLD_GATE:?the path of hold_gate.exe}"
export ZORVANE_TEST_HOLD="zorvane-e2e-$$"
# hold_gate bounds its own wait; the outer bound covers a Wine that hangs while starting it.
wait_until_held() {
  timeout 120 "$program" "$WINE_STATE" "$ZORVANE_HOLD_GATE" wait "$ZORVANE_TEST_HOLD" 60 ||
    fail "timed out: the program to hold at $HOLD_PERCENT% of the report"
}
release_hold() {
  timeout 60 "$program" "$WINE_STATE" "$ZORVANE_HOLD_GATE" release "$ZORVANE_TEST_HOLD" ||
    fail "could not release the held program"
}

# Notepad and the Wine server end with the test; the prefix stays for the next run. A server
# left from an earlier run (wine-run's keeper may start one late) keeps a desktop on a display
# that is gone, so it is ended before the start as well.
wine_server="$(dirname "$(realpath "$0")")/../../scripts/wine-server"
end_wine() {
  "$wine_server" "$WINE_STATE" -k >/dev/null 2>&1 || true
  "$wine_server" "$WINE_STATE" -w >/dev/null 2>&1 || true
}
trap 'end_wine; cleanup' EXIT

# Keys go to the active window as real key presses: activate first, then plain `xdotool key`.
activate_main() {
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  wait_for "the main window to be active" active_is_main
}

shows_red() { region "$1" && has_red "$work/region.png"; }

check_window_kind() {
  xprop -id "$wid" WM_NAME | grep -q '"Zorvane 4"' || fail "caption is not Zorvane 4"
  shows_red "$W_LABEL" || fail "Label1 is not red"
  has_state SKIP_TASKBAR || fail "the window has a taskbar button"
  [ "$(client_size "$wid")" = "$FULL_X_SIZE" ] ||
    fail "the window is $(client_size "$wid"), not 3015 x 1470 twips inside $wine_version's frame"
}

check_start_stop() {
  local label0 command0 command1
  label0="$(signature "$W_LABEL")"
  command0="$(signature "$W_COMMAND1")"
  [ "$(colours "$W_COMMAND2")" -eq 1 ] || fail "Report shows before the first Start"
  activate_main
  click_at "$TEXT1_AT"
  xdotool type --delay 20 "$BATCH"
  # Enter in the text box clicks the default button, Start.
  xdotool key Return
  wait_for "the label to show a prime after Enter" differs_from "$W_LABEL" "$label0"
  wait_for_ticks "$W_LABEL"
  check_ticks_while_dragged
  command1="$(signature "$W_COMMAND1")"
  [ "$command1" != "$command0" ] || fail "Enter left the Start caption"
  [ "$(colours "$W_COMMAND2")" -eq 1 ] || fail "Report shows while running"
  xdotool key Return
  wait_for "Report to show after the second Enter" shows_report "$W_COMMAND2"
  [ "$(signature "$W_COMMAND1")" != "$command1" ] || fail "the second Enter left the Stop caption"
}

# The title bar held and moved: the system's own loop runs until the button is let go, and the
# search must go on meanwhile.
check_ticks_while_dragged() {
  local label
  xdotool mousemove --window "$wid" 60 8 mousedown 1
  xdotool mousemove --window "$wid" 80 20
  label="$(signature "$W_LABEL")"
  wait_for "the label to change while the window is dragged" differs_from "$W_LABEL" "$label"
  xdotool mouseup 1
}

check_report() {
  # The last click left the focus on Check1: Tab goes round to Command1, then to Command2, and
  # Enter clicks the focused Report rather than the default button.
  activate_main
  xdotool key Tab Tab Return
  answer_yes "Zorvane 4.0"
  capture_progress_window
  answer_yes "View Report?"
  timeout=60 wait_for "Notepad to show the report" box_is_up "Primes.txt - Notepad"
  find_progress_window && fail "the progress window is still up after the report"
  check_report_file
}

# Escape must leave the window alone. Rather than wait some time for a close that may not come,
# a second key follows that only the main window can act on: keys reach it in the order pressed,
# so once Return in Text1 has clicked Resume (the caption changes, captured from the window
# itself), Escape has been handled before it, and a window Escape had closed could have taken
# no Return.
check_escape_keeps_window() {
  local resume
  activate_main
  click_at "$TEXT1_AT"
  resume="$(signature "$W_COMMAND1")"
  xdotool key Escape Return
  wait_for "Return after Escape to click Resume in the same window" resumed_in_place "$resume"
}

# Command1's caption differs from the capture $1; a window that is gone fails at once.
resumed_in_place() {
  local now
  if [ -s "$work/exit" ] || ! xwininfo -id "$wid" >/dev/null 2>&1; then
    fail "Escape closed the window"
  fi
  now="$(signature "$W_COMMAND1")" && [ -n "$now" ] && [ "$now" != "$1" ]
}

check_alt_f4() {
  activate_main
  xdotool key alt+F4
  wait_for "the program to end after Alt+F4" test -s "$work/exit"
  [ "$(cat "$work/exit")" = 0 ] || fail "exit code $(cat "$work/exit") after Alt+F4"
}

end_wine
start_display
# A fresh prefix takes Wine half a minute or more to make on a busy machine; later runs reuse it.
timeout=120 start_program
check_window_kind
check_start_stop
check_compact_mode "$CHECK1_AT" compact_outer_is_drawn
check_report
check_escape_keeps_window
check_alt_f4
echo "Windows end-to-end: all checks passed"
