#!/usr/bin/env bash
# End-to-end run of the real zorvane under Xvfb and openbox: driven by xdotool, the window's
# state read back with xprop, xwininfo and captures of its pixels.
set -euo pipefail

program="$(realpath "$1")"
# In the sanitizer build, leaks inside system libraries must not fail the exit-code check.
suppressions="$(dirname "$(realpath "$0")")/lsan_suppressions.txt"
export LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work="$(mktemp -d)"
pids=()

cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Polls a condition until it holds, for at most 30 seconds.
wait_for() {
  local what="$1" deadline=$((SECONDS + 30))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out: $what"
    sleep 0.05
  done
}

start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  wait_for "Xvfb to start" test -s "$work/display"
  export DISPLAY=":$(head -n1 "$work/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for "openbox to manage the screen" wm_running
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_program() {
  (
    cd "$work"
    "$program" &
    echo $! >"$work/pid"
    status=0
    wait $! || status=$?
    echo "$status" >"$work/exit"
  ) &
  pids+=($!)
  wait_for "the program to start" test -s "$work/pid"
  pids+=("$(cat "$work/pid")")
  wait_for "the main window" find_window
  wid="$(cat "$work/wid")"
}

find_window() { xdotool search --onlyvisible --name '^Zorvane 4$' >"$work/wid" 2>/dev/null; }

# Outer geometry, frame included: "left top width height" in pixels.
outer_geometry() {
  local info extents
  info="$(xwininfo -id "$wid")"
  extents="$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  read -r left right top bottom <<<"$extents"
  local x y w h
  x="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
  y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
  w="$(sed -n 's/.*Width: *//p' <<<"$info")"
  h="$(sed -n 's/.*Height: *//p' <<<"$info")"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

outer_size_is() { [ "$(outer_geometry | cut -d' ' -f3-)" = "$1 $2" ]; }
has_state() { xprop -id "$wid" _NET_WM_STATE | grep -q "_NET_WM_STATE_$1"; }
lacks_state() { ! has_state "$1"; }

# Pixel captures of a client-area rectangle (96 dpi: 15 twips per pixel).
region() { import -window "$wid" -crop "$1" +repage "$work/region.png" 2>/dev/null; }
signature() { region "$1" && identify -format '%#' "$work/region.png"; }
colours() { region "$1" && identify -format '%k' "$work/region.png"; }

readonly LABEL=86x13+8+8 COMMAND1=57x33+8+32 COMMAND2=57x33+72+32

differs_from() { [ "$(signature "$1")" != "$2" ]; }
shows_report() { [ "$(colours "$COMMAND2")" -gt 1 ]; }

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

active_is_main() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ]; }

# Clicks Check1 near its left end, which compact mode keeps in view.
click_check1() { xdotool mousemove --window "$wid" 102 16 click 1; }

check_compact_mode() {
  local before focus top_left
  before="$(outer_geometry)"
  top_left="$(cut -d' ' -f1-2 <<<"$before")"
  # The first size is the client area's 3015 x 1470 twips inside whatever frame openbox draws.
  [ "$(xwininfo -id "$wid" | grep -cE 'Width: 201$|Height: 98$')" = 2 ] ||
    fail "the client area is not 3015 x 1470 twips"
  lacks_state ABOVE || fail "stays on top before compact mode"
  focus="$(xdotool getwindowfocus)"
  click_check1
  wait_for "the compact outer size 1770 x 810 twips" outer_size_is 118 54
  wait_for "stay-on-top in compact mode" has_state ABOVE
  [ "$(outer_geometry | cut -d' ' -f1-2)" = "$top_left" ] || fail "compact mode moved the window"
  [ "$(xdotool getwindowfocus)" = "$focus" ] || fail "compact mode moved the focus"
  click_check1
  wait_for "the full outer size 3135 x 1860 twips" outer_size_is 209 124
  wait_for "stay-on-top cleared" lacks_state ABOVE
  [ "$(outer_geometry | cut -d' ' -f1-2)" = "$top_left" ] || fail "full mode moved the window"
  [ "$(xdotool getwindowfocus)" = "$focus" ] || fail "full mode moved the focus"
}

check_window_kind() {
  xprop -id "$wid" WM_NAME | grep -q '"Zorvane 4"' || fail "caption is not Zorvane 4"
  has_state SKIP_TASKBAR || fail "the window has a taskbar button"
  xprop -id "$wid" _NET_WM_WINDOW_TYPE | grep -q UTILITY || fail "not a tool window"
}

# The close box is the rightmost button of openbox's title bar.
click_close_box() {
  local x y w h
  read -r x y w h <<<"$(outer_geometry)"
  xdotool mousemove "$((x + w - 12))" "$((y + 9))" click 1
}

check_close() {
  click_close_box
  wait_for "the program to end after the close box" test -s "$work/exit"
  [ "$(cat "$work/exit")" = 0 ] || fail "exit code $(cat "$work/exit") after the close box"
}

start_display
check_version
start_program
check_window_kind
check_start_stop
check_compact_mode
check_close
echo "window end-to-end: all checks passed"
