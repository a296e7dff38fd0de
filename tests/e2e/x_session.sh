# Sourced by the end-to-end tests: a private Xvfb display with openbox (or with GNOME's or KDE's
# window manager, see start_window_manager), the real program started in a scratch working
# directory, bounded waits, and cleanup of everything started.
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

# Arguments go to Xvfb as they are (a test's own key repeat, for one). -noreset: the server
# would otherwise start afresh whenever its last client leaves, such as a poll's xprop before the
# window manager has connected, or xrdb, whose settings would go with it.
start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset "$@" 3>"$work/display" \
    2>"$work/xvfb.log" &
  pids+=($!)
  wait_for "Xvfb to start" test -s "$work/display"
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  start_window_manager
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The window manager E2E_WM names: openbox (the default), mutter (GNOME's) or kwin (KDE's, with
# its Breeze frame). Xft.dpi is E2E_DPI when set, which Qt follows. GNOME's and KDE's managers
# get a session bus and a configuration folder of the test's own; KWin's Alt+Tab needs the bus
# and the shortcut daemon on it (start_global_shortcuts).
start_window_manager() {
  local wm="${E2E_WM:-openbox}"
  if [ -n "${E2E_DPI:-}" ]; then
    echo "Xft.dpi: $E2E_DPI" | xrdb -nocpp -merge - || fail "xrdb could not set Xft.dpi"
  fi
  case "$wm" in
    openbox)
      openbox --sm-disable >"$work/openbox.log" 2>&1 &
      ;;
    mutter)
      use_own_desktop_config
      mutter --x11 --replace --sm-disable >"$work/mutter.log" 2>&1 &
      ;;
    kwin)
      use_own_desktop_config
      start_global_shortcuts
      # Without compositing, which KWin would do with OpenGL on the CPU.
      printf '%s\n' '[org.kde.kdecoration2]' 'library=org.kde.breeze' 'theme=Breeze' '' \
        '[Compositing]' 'Enabled=false' >"$XDG_CONFIG_HOME/kwinrc"
      KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb kwin_x11 --replace >"$work/kwin.log" 2>&1 &
      ;;
    *) fail "unknown window manager E2E_WM=$wm" ;;
  esac
  pids+=($!)
  wait_for "$wm to manage the screen" wm_is "$wm"
}

use_own_desktop_config() {
  export XDG_CONFIG_HOME="$work/config"
  mkdir -p "$XDG_CONFIG_HOME"
  start_session_bus
}

# KWin's Alt+Tab is a global shortcut: the shortcut daemon, org.kde.kglobalaccel on the session
# bus, grabs it and hands it on to KWin. The test starts the daemon itself, before KWin, and ends
# it with the rest. KWin 5's, kglobalaccel5, is named by its bus activation file (started by the
# bus instead, it is left to end when the display goes, and at times hangs then, holding the
# test's output open). KWin 6's, kglobalacceld, has no bus activation: a Plasma 6 session starts
# it from its autostart entry.
start_global_shortcuts() {
  local major file package daemon
  major="$(kwin_x11 --version 2>/dev/null | sed -n 's/^kwin \([0-9]*\)\..*/\1/p')"
  case "$major" in
    5) file=/usr/share/dbus-1/services/org.kde.kglobalaccel.service package=libkf5globalaccel-bin ;;
    6) file=/etc/xdg/autostart/kglobalacceld.desktop package=kglobalacceld ;;
    *) fail "kwin_x11 --version names no KWin 5 or 6" ;;
  esac
  daemon="$(sed -n 's/^Exec=//p' "$file" 2>/dev/null)"
  if [ -z "$daemon" ] || [ ! -x "$daemon" ]; then
    fail "KWin $major's Alt+Tab needs its shortcut daemon, which $file names (package $package)"
  fi
  QT_QPA_PLATFORM=xcb "$daemon" >"$work/kglobalaccel.log" 2>&1 &
  pids+=($!)
  wait_for "KWin's shortcut daemon on the session bus" owns_bus_name org.kde.kglobalaccel
}

owns_bus_name() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# The manager's check window names it (EWMH): after --replace, another one may still answer.
wm_is() {
  local check
  check="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')"
  [ -n "$check" ] || return 1
  xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -qix "_NET_WM_NAME(UTF8_STRING) = \"$1\""
}

# A session bus of the test's own, started once, after the display: what it starts on demand
# (KWin's shortcuts, the accessibility bus) finds the display through it.
start_session_bus() {
  [ -s "$work/session-bus" ] && return 0
  dbus-daemon --session --nofork --print-address=3 3>"$work/session-bus" \
    2>"$work/session-bus.log" &
  pids+=($!)
  wait_for "the session bus" test -s "$work/session-bus"
  DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/session-bus")"
  export DBUS_SESSION_BUS_ADDRESS
}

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

# The program's window among those of that name: the one the manager manages. mutter 48 draws
# each frame in a client of its own (mutter-x11-frames), whose frame window has the same name.
find_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Zorvane 4$' 2>/dev/null); do
    if is_managed "$id"; then
      echo "$id" >"$work/wid"
      return 0
    fi
  done
  return 1
}

# Whether the window manager lists the window $1 among its clients (EWMH's _NET_CLIENT_LIST).
is_managed() {
  xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -qiw "$(printf '0x%x' "$1")"
}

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
outer_geometry_is() { [ "$(outer_geometry)" = "$1" ]; }

# Compact mode on and off again by clicks at the point $1, on Check1: compact mode stays above
# with the size the command $2 checks, and unchecking gives back the window as it started. The
# window keeps its corner and the focus throughout.
check_compact_mode() {
  local start top_left focus
  start="$(outer_geometry)"
  top_left="$(cut -d' ' -f1-2 <<<"$start")"
  lacks_state ABOVE || fail "stays on top before compact mode"
  focus="$(xdotool getwindowfocus)"
  click_at "$1"
  wait_for "stay-on-top in compact mode" has_state ABOVE
  wait_for "compact mode's size ($2)" "$2"
  [ "$(outer_geometry | cut -d' ' -f1-2)" = "$top_left" ] || fail "compact mode moved the window"
  [ "$(xdotool getwindowfocus)" = "$focus" ] || fail "compact mode moved the focus"
  click_at "$1"
  wait_for "the window as it started, $start" outer_geometry_is "$start"
  wait_for "stay-on-top cleared" lacks_state ABOVE
  [ "$(xdotool getwindowfocus)" = "$focus" ] || fail "full mode moved the focus"
}

# The outer size compact mode was drawn with, 1770 x 810 twips, which a frame as thin as the
# one it was drawn for keeps.
compact_outer_is_drawn() { outer_size_is 118 54; }

# The close box is the rightmost button of the title bar: openbox's sits 12 pixels in and 9
# down, mutter's and KWin's are centred in the bar's height.
click_close_box() {
  local x y w h top
  read -r x y w h <<<"$(outer_geometry)"
  top="$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g' | cut -d' ' -f3)"
  case "${E2E_WM:-openbox}" in
    openbox) xdotool mousemove "$((x + w - 12))" "$((y + 9))" click 1 ;;
    *) xdotool mousemove "$((x + w - top / 2))" "$((y + top / 2))" click 1 ;;
  esac
}

check_close() {
  click_close_box
  wait_for "the program to end after the close box" test -s "$work/exit"
  [ "$(cat "$work/exit")" = 0 ] || fail "exit code $(cat "$work/exit") after the close box"
}
