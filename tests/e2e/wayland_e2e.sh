#!/usr/bin/env bash
# End-to-end run of the real zorvane as a native Wayland client of GNOME's compositor (headless
# mutter, no XWayland), read through AT-SPI: there no window can be kept above the others, so
# the compact-mode box says only what compact mode does; the window carries its desktop entry's
# name as its app id.
set -euo pipefail

here="$(dirname "$(realpath "$0")")"
# shellcheck source=x_session.sh
source "$here/x_session.sh"
# shellcheck source=a11y_bus.sh
source "$here/a11y_bus.sh"

# pyatspi comes with Debian's Python, not with a python3 that may come first on PATH.
readonly PYTHON=/usr/bin/python3
readonly SOCKET=zorvane-wayland

# mutter makes its socket in the runtime folder; no X display, no GPU.
start_wayland_session() {
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  mkdir -p "$XDG_CONFIG_HOME"
  start_session_bus
  mutter --wayland --headless --no-x11 --virtual-monitor 1024x768 --wayland-display "$SOCKET" \
    >"$work/mutter.log" 2>&1 &
  pids+=($!)
  wait_for "mutter's Wayland socket" test -S "$XDG_RUNTIME_DIR/$SOCKET"
  export WAYLAND_DISPLAY="$SOCKET" XDG_SESSION_TYPE=wayland
}

# The client's own record of its Wayland requests, on the program's error output.
start_program_recording_requests() {
  (
    cd "$work" || exit
    WAYLAND_DEBUG=client "$program" "${program_args[@]}" 2>"$work/requests.log" &
    echo $! >"$work/pid"
    wait
  ) &
  pids+=($!)
  wait_for "the program to start" test -s "$work/pid"
  pids+=("$(cat "$work/pid")")
}

check_described_without_above() {
  local description expected
  description="$("$PYTHON" "$here/window_atspi.py" description)" ||
    fail "the program's window is not on the accessibility bus"
  expected="Shrinks the window to the latest prime"
  [ "$description" = "$expected" ] ||
    fail "the compact-mode box says \"$description\", not \"$expected\""
}

check_app_id() {
  grep -q 'set_app_id("io.github.zorvane.Zorvane")' "$work/requests.log" ||
    fail "the window's app id is not the desktop entry's name"
}

start_wayland_session
wake_accessibility_bus
start_program_recording_requests
check_described_without_above
check_app_id
echo "Wayland end-to-end: all checks passed"
