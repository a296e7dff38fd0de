# Sourced by the end-to-end tests of the Report button, after x_session.sh: the label's ticks,
# the message boxes answered from the keyboard and the progress window held on screen.
# shellcheck shell=bash
# shellcheck disable=SC2154 # $work, $wid and the helpers come from x_session.sh

# The program holds still right after its progress window has drawn HOLD_PERCENT percent or
# more, says so through the channel named in ZORVANE_TEST_HOLD, and goes on once released. The
# sourcing script makes the channel and defines its two ends: wait_until_held and release_hold.
readonly HOLD_PERCENT=50
export ZORVANE_TEST_HOLD_PERCENT="$HOLD_PERCENT"

# The progress window's client area, 5055 x 615 twips.
readonly PROGRESS_SIZE="337 41"

# Counts the changes of the label at region $1: each new caption is at least one more tick of
# $BATCH primes. Waits for $TICKS of them.
wait_for_ticks() {
  local seen=0 last now deadline=$((SECONDS + 120))
  last="$(signature "$1")"
  while [ "$seen" -lt "$TICKS" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out: $TICKS ticks of $BATCH primes"
    now="$(signature "$1")"
    if [ "$now" != "$last" ]; then
      seen=$((seen + 1))
      last="$now"
    fi
  done
}

# A visible window titled exactly $1 (its regex characters escaped), into $work/box.
box_is_up() {
  local pattern
  # shellcheck disable=SC2001 # one class of characters, which ${//} cannot name in one go
  pattern="$(sed 's/[][\\.*^$?+(){}|]/\\&/g' <<<"$1")"
  xdotool search --onlyvisible --name "^$pattern\$" >"$work/box" 2>/dev/null
}
box_is_active() { box_is_up "$1" && [ "$(xdotool getactivewindow 2>/dev/null)" = "$(cat "$work/box")" ]; }

# Answers the box titled $1 with Enter, which presses its default button, Yes.
answer_yes() {
  wait_for "the box \"$1\" to appear" box_is_up "$1"
  # Not every window manager activates a new box by itself.
  box_is_active "$1" || xdotool windowactivate --sync "$(cat "$work/box")" >/dev/null 2>&1 || true
  wait_for "the box \"$1\" to be active" box_is_active "$1"
  xdotool key Return
}

client_size() {
  xwininfo -id "$1" | sed -n 's/.*Width: *//p; s/.*Height: *//p' | paste -sd' '
}

# The program's visible window of the progress window's size, into $work/progress. The program
# is known by the process behind its main window: under Wine that is not the process started.
find_progress_window() {
  local candidate pid
  pid="$(xdotool getwindowpid "$wid" 2>/dev/null)" || return 1
  for candidate in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    if [ "$(client_size "$candidate")" = "$PROGRESS_SIZE" ]; then
      echo "$candidate" >"$work/progress"
      return 0
    fi
  done
  return 1
}

# Checks Primes.txt line by line against a sieve of its own.
check_report_file() {
  python3 "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/check_report.py" "$work/Primes.txt" \
    "$BATCH" "$TICKS" "$TABLE_PRIMES"
}

# Some red in the progress window on a fresh screenshot: its bar has been drawn.
shows_red_bar() {
  local id x y
  id="$(cat "$work/progress")"
  import -window root "$work/screen.png" 2>/dev/null || return 1
  read -r x y <<<"$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left [XY]: *//p' | paste -sd' ')"
  convert "$work/screen.png" -crop "${PROGRESS_SIZE/ /x}+$x+$y" +repage "$work/bar.png" &&
    has_red "$work/bar.png"
}

# Skip-taskbar, or an override-redirect window, which no taskbar lists (Wine maps borderless
# popups so).
has_no_taskbar_button() {
  xprop -id "$1" _NET_WM_STATE | grep -q SKIP_TASKBAR ||
    xwininfo -all -id "$1" | grep -q 'Override Redirect State: yes'
}

# Waits for the hold, then looks at the progress window at leisure: it stays up as drawn until
# released.
capture_progress_window() {
  local id
  wait_until_held
  wait_for "the held progress window" find_progress_window
  wait_for "the held progress window to show its bar" shows_red_bar
  id="$(cat "$work/progress")"
  wait_for "the progress window to lose its taskbar button" has_no_taskbar_button "$id"
  [ "$(xdotool getactivewindow 2>/dev/null)" != "$id" ] || fail "the progress window took the focus"
  release_hold
}
