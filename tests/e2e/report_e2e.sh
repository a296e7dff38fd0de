#!/usr/bin/env bash
# End-to-end run of the Report button in the real zorvane under Xvfb and openbox: a search of a
# few million primes, both questions answered from the keyboard, the progress window held on
# screen, the editor launch recorded, and Primes.txt checked against an independent sieve.
set -euo pipefail

# shellcheck source=x_session.sh
source "$(dirname "$(realpath "$0")")/x_session.sh"
# shellcheck source=report_session.sh
source "$(dirname "$(realpath "$0")")/report_session.sh"

# The search fills the whole table of ten million primes in well under a second, so the batches
# are kept small and the 1 ms timer paces it: the table takes at least 5,000 ticks, and stopping
# after four seen ticks leaves some hundred thousand to a few million primes to report.
readonly BATCH=2000 TICKS=4 TABLE_PRIMES=10000001
# The main window's controls at 96 dpi, client coordinates: centres of Text1 and Command2.
readonly TEXT1_AT="100 81" COMMAND2_AT="100 48"

# The hold's channel: a FIFO the program writes "held" into and then reads a line from.
readonly HOLD_FIFO="$work/hold"
mkfifo "$HOLD_FIFO"
export ZORVANE_TEST_HOLD="$HOLD_FIFO"

# Opening a FIFO waits for the other end, so each side is bounded in case the program is gone.
wait_until_held() {
  local said
  said="$(timeout 60 head -n 1 "$HOLD_FIFO")" ||
    fail "timed out: the program to hold at $HOLD_PERCENT% of the report"
  [ "$said" = held ] || fail "the program said \"$said\" instead of held"
}
release_hold() {
  echo go | timeout 60 tee "$HOLD_FIFO" >/dev/null ||
    fail "timed out: the held program to take its release"
}

# xdg-open, first on PATH, records its arguments instead of opening anything.
install_fake_opener() {
  mkdir "$work/bin"
  cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$#" "\$@" >"$work/opened.tmp" && mv "$work/opened.tmp" "$work/opened"
EOF
  chmod +x "$work/bin/xdg-open"
  export PATH="$work/bin:$PATH"
}

search_a_few_million() {
  wait_for "the window to be active" active_is_main
  click_at "$TEXT1_AT"
  xdotool type --delay 20 "$BATCH"
  # Enter in the text box clicks Start.
  xdotool key Return
  wait_for_ticks "$LABEL"
  xdotool key Return
  timeout=120 wait_for "Report to show after Stop" shows_report
}

check_launch() {
  wait_for "the editor to be launched" test -s "$work/opened"
  local expected
  expected="$(realpath "$work")/Primes.txt"
  [ "$(sed -n 1p "$work/opened")" = 1 ] || fail "the opener got other than one argument"
  [ "$(sed -n 2p "$work/opened")" = "$expected" ] ||
    fail "the opener got $(sed -n 2p "$work/opened"), not $expected"
  wait_for "the main window to have the focus back" active_is_main
  find_progress_window && fail "the progress window is still up after the report"
  return 0
}

install_fake_opener
start_display
# A desktop session always has its session bus: Qt 6.8 asks it for the desktop portal at start-up,
# and without one never frees what waits for the answer.
start_session_bus
start_program
search_a_few_million
click_at "$COMMAND2_AT"
answer_yes "Zorvane 4.0"
capture_progress_window
answer_yes "View Report?"
check_launch
check_report_file
check_close
echo "report end-to-end: all checks passed"
