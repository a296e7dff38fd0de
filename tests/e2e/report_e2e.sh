#!/usr/bin/env bash
# End-to-end run of the Report button in the real zorvane under Xvfb and openbox: a search of a
# few million primes, both questions answered from the keyboard, the progress window caught on
# screen, the editor launch recorded, and Primes.txt checked against an independent sieve.
set -euo pipefail

# shellcheck source=x_session.sh
source "$(dirname "$(realpath "$0")")/x_session.sh"

# The search fills the whole table of ten million primes in well under a second, so the batches
# are kept small and the 1 ms timer paces it: the table takes at least 5,000 ticks, and stopping
# after four seen ticks leaves some hundred thousand to a few million primes to report.
readonly BATCH=2000 TICKS=4 TABLE_PRIMES=10000001
# The main window's controls at 96 dpi, client coordinates: centres of Text1 and Command2.
readonly TEXT1_AT="100 81" COMMAND2_AT="100 48"
# The progress window's client area, 5055 x 615 twips.
readonly PROGRESS_SIZE="337 41"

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

click_at() {
  read -r x y <<<"$1"
  xdotool mousemove --window "$wid" "$x" "$y" click 1
}

# Counts the label's changes: each new caption is at least one more tick of $BATCH primes.
wait_for_ticks() {
  local seen=0 last now deadline=$((SECONDS + 120))
  last="$(signature "$LABEL")"
  while [ "$seen" -lt "$TICKS" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out: $TICKS ticks of $BATCH primes"
    now="$(signature "$LABEL")"
    if [ "$now" != "$last" ]; then
      seen=$((seen + 1))
      last="$now"
    fi
  done
}

search_a_few_million() {
  wait_for "the window to be active" active_is_main
  click_at "$TEXT1_AT"
  xdotool type --delay 20 "$BATCH"
  # Enter in the text box clicks Start.
  xdotool key Return
  wait_for_ticks
  xdotool key Return
  timeout=120 wait_for "Report to show after Stop" shows_report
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
  wait_for "the box \"$1\" to be active" box_is_active "$1"
  xdotool key Return
}

client_size() {
  xwininfo -id "$1" | sed -n 's/.*Width: *//p; s/.*Height: *//p' | paste -sd' '
}

# The program's visible window of the progress window's size, into $work/progress.
find_progress_window() {
  local candidate
  for candidate in $(xdotool search --onlyvisible --pid "$(cat "$work/pid")" 2>/dev/null); do
    if [ "$(client_size "$candidate")" = "$PROGRESS_SIZE" ]; then
      echo "$candidate" >"$work/progress"
      return 0
    fi
  done
  return 1
}

program_pid() { cat "$work/pid"; }

# Some red in the progress window on a fresh screenshot: its bar has been drawn.
shows_red_bar() {
  local id x y
  id="$(cat "$work/progress")"
  import -window root "$work/screen.png" 2>/dev/null || return 1
  read -r x y <<<"$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left [XY]: *//p' | paste -sd' ')"
  convert "$work/screen.png" -crop "${PROGRESS_SIZE/ /x}+$x+$y" +repage "$work/bar.png" &&
    [ "$(convert "$work/bar.png" -fill black +opaque red -format '%[fx:maxima.r]' info:)" = 1 ]
}

has_skip_taskbar() { xprop -id "$1" _NET_WM_STATE | grep -q SKIP_TASKBAR; }

# The list is written in well under a second, so from the answer on the program runs in slices
# of 5 ms and is held still (SIGSTOP) in between, until its progress window is up with the bar
# drawn; then the window is looked at at leisure.
capture_progress_window() {
  local id deadline=$((SECONDS + 60))
  until kill -STOP "$(program_pid)" && find_progress_window && shows_red_bar; do
    kill -CONT "$(program_pid)"
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out: the progress window to show its bar"
    sleep 0.005
  done
  id="$(cat "$work/progress")"
  wait_for "the progress window to lose its taskbar button" has_skip_taskbar "$id"
  [ "$(xdotool getactivewindow 2>/dev/null)" != "$id" ] || fail "the progress window took the focus"
  kill -CONT "$(program_pid)"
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

# Checks Primes.txt line by line against a sieve of its own.
check_report_file() {
  python3 - "$work/Primes.txt" "$BATCH" "$TICKS" "$TABLE_PRIMES" <<'EOF'
import math, re, sys

data = open(sys.argv[1], "rb").read()
batch, ticks, table = (int(arg) for arg in sys.argv[2:])
def fail(why):
    sys.exit("FAIL: Primes.txt: " + why)

if not data.endswith(b"\r\n"):
    fail("does not end with CR LF")
lines = data[:-2].split(b"\r\n")
if any(b"\r" in line or b"\n" in line for line in lines):
    fail("a line end other than CR LF")
lines = [line.decode("ascii") for line in lines]
number = r"[0-9][0-9.,E+-]*"
summary = re.fullmatch(r"'Zorvane 4' has calculated ([0-9]+) Prime numbers in (%s) seconds\. "
                       r"\((%s) prime numbers per second\)" % (number, number), lines[0])
if not summary:
    fail("summary line: " + lines[0])
if not re.fullmatch(r"It started at .+ and finished at .+\)", lines[1]):
    fail("times line: " + lines[1])
if lines[2:4] != ["", ""]:
    fail("no two blank lines after the summary")
count = int(summary.group(1))
listed = lines[5:]
if count != len(listed):
    fail("the summary counts %d primes, the list has %d" % (count, len(listed)))
# 2, and whole ticks of the batch size until the user's Stop, short of a full table.
if count < 1 + batch * ticks or count >= table or (count - 1) % batch != 0:
    fail("%d primes is not what %d or more ticks of %d and a Stop give" % (count, ticks, batch))

bound = int(count * (math.log(count) + math.log(math.log(count)))) + 10
sieve = bytearray([1]) * (bound + 1)
sieve[0:2] = b"\0\0"
for p in range(2, math.isqrt(bound) + 1):
    if sieve[p]:
        sieve[p * p :: p] = bytes(len(range(p * p, bound + 1, p)))
primes = [p for p in range(bound + 1) if sieve[p]][:count]

if lines[4] != "Here is the complete list of prime numbers up to %d:" % primes[-1]:
    fail("list heading: " + lines[4])
if listed[0] != "#1    2 ":
    fail("first list line: %r" % listed[0])
for k in range(1, count):
    if listed[k] != "#%d    %d" % (k + 1, primes[k]):
        fail("list line %d: %r, the sieve says prime %d" % (k + 1, listed[k], primes[k]))
print("Primes.txt: %d primes, all as the sieve has them" % count)
EOF
}

install_fake_opener
start_display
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
