# Sourced by the end-to-end tests: a private Xvfb display with openbox, the real program started
# in a scratch working directory, bounded waits, and cleanup of everything started.
# shellcheck shell=bash

# The program, and what it is given on its command line (a launcher's program, for one).
program="$(realpath "$1")"
program_args=("${@:2}")
# In the sanitizer build, leaks inside system libraries must not fail the exit-code check.
suppressions="$(dirname "$(realpath "${BASH_SOURCE[0]}")")/lsan_suppressions.txt"
export LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work="$(mktemp -d)"
pids=()

cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Polls a condition until it holds, for at most $timeout seconds (30 unless set).
wait_for() {
  local what="$1" deadline=$((SECONDS + ${timeout:-30}))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out: $what"
    sleep 0.05
  done
}

# Arguments go to Xvfb as they are (a test's own key repeat, for one).
start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$work/display" \
    2>"$work/xvfb.log" &
  pids+=($!)
  wait_for "Xvfb to start" test -s "$work/display"
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for "openbox to manage the screen" wm_running
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts the program in $work, its working directory; sets wid to its main window.
start_program() {
  (
    cd "$work" || exit
    "$program" "${program_args[@]}" &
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

active_is_main() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ]; }

# A left click at the point "x y" of the main window.
click_at() {
  read -r x y <<<"$1"
  xdotool mousemove --window "$wid" "$x" "$y" click 1
}

has_state() { xprop -id "$wid" _NET_WM_STATE | grep -q "_NET_WM_STATE_$1"; }
lacks_state() { ! has_state "$1"; }

# Pixel captures of a client-area rectangle (96 dpi: 15 twips per pixel). import waits for ever
# on a window destroyed under it, hence the bound.
region() { timeout 20 import -window "$wid" -crop "$1" +repage "$work/region.png" 2>/dev/null; }
signature() { region "$1" && identify -format '%#' "$work/region.png"; }
colours() { region "$1" && identify -format '%k' "$work/region.png"; }

# shellcheck disable=SC2034 # used by the tests that source this file
readonly LABEL=86x13+8+8 COMMAND1=57x33+8+32 COMMAND2=57x33+72+32

# Any pure red in the image file $1.
has_red() { [ "$(convert "$1" -fill black +opaque red -format '%[fx:maxima.r]' info:)" = 1 ]; }

differs_from() { [ "$(signature "$1")" != "$2" ]; }
# Report at region $1 (Command2 of the Qt window unless given) has more than its background.
shows_report() { [ "$(colours "${1:-$COMMAND2}")" -gt 1 ]; }

# Outer geometry, frame included: "left top width height" in pixels.
outer_geometry() {
  local info extents left right top bottom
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

# Compact mode on and off again by clicks at the point $1, on Check1: the outer size and
# stay-on-top follow, and the window keeps its place and the focus.
check_compact_mode() {
  local top_left focus
  top_left="$(outer_geometry | cut -d' ' -f1-2)"
  lacks_state ABOVE || fail "stays on top before compact mode"
  focus="$(xdotool getwindowfocus)"
  click_at "$1"
  wait_for "the compact outer size 1770 x 810 twips" outer_size_is 118 54
  wait_for "stay-on-top in compact mode" has_state ABOVE
  [ "$(outer_geometry | cut -d' ' -f1-2)" = "$top_left" ] || fail "compact mode moved the window"
  [ "$(xdotool getwindowfocus)" = "$focus" ] || fail "compact mode moved the focus"
  click_at "$1"
  wait_for "the full outer size 3135 x 1860 twips" outer_size_is 209 124
  wait_for "stay-on-top cleared" lacks_state ABOVE
  [ "$(outer_geometry | cut -d' ' -f1-2)" = "$top_left" ] || fail "full mode moved the window"
  [ "$(xdotool getwindowfocus)" = "$focus" ] || fail "full mode moved the focus"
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
