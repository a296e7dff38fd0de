#!/usr/bin/env bash
# End-to-end run of the real zorvane's main window under Xvfb and a real window manager (openbox
# unless E2E_WM names mutter or kwin; Xft.dpi E2E_DPI, 96 unless set): driven by xdotool, the
# window's state read back with xprop, xwininfo and captures of its pixels, and what is inside
# it through AT-SPI.
set -euo pipefail

here="$(dirname "$(realpath "$0")")"
# shellcheck source=x_session.sh
source "$here/x_session.sh"
# shellcheck source=a11y_bus.sh
source "$here/a11y_bus.sh"

# pyatspi comes with Debian's Python, not with a python3 that may come first on PATH.
readonly PYTHON=/usr/bin/python3
readonly WM="${E2E_WM:-openbox}"
# Device pixels per pixel at 96 dpi: Qt follows Xft.dpi in whole steps.
readonly SCALE=$((${E2E_DPI:-96} / 96))
# The desktop entry the window must belong to.
readonly DESKTOP_ENTRY="$here/../../packaging/io.github.zorvane.Zorvane.desktop"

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
readonly CHECK1_AT="$((102 * SCALE)) $((16 * SCALE))"

client_size() { xwininfo -id "$wid" | sed -n 's/.*Width: *//p; s/.*Height: *//p' | paste -sd' '; }

# The first size is the client area's 3015 x 1470 twips inside whatever frame the manager draws.
check_client_area() {
  [ "$(client_size)" = "$((201 * SCALE)) $((98 * SCALE))" ] ||
    fail "the client area is $(client_size), not 3015 x 1470 twips"
}

# A plain window, so that a manager that offers minimising lists it in its taskbar then; asked
# for a close box only; left out of the taskbar, the pager and KWin's switcher while shown; of
# the class its desktop entry names.
check_window_kind() {
  local class
  xprop -id "$wid" WM_NAME | grep -q '"Zorvane 4"' || fail "caption is not Zorvane 4"
  [ "$(xprop -id "$wid" _NET_WM_WINDOW_TYPE)" = \
    '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL' ] || fail "not a normal window"
  # Functions move and close (with resize, which the fixed size keeps from happening), no
  # minimise or maximise.
  xprop -id "$wid" _MOTIF_WM_HINTS | grep -q '= 0x3, 0x26,' || fail "more than a close box asked for"
  # GNOME's mutter offers neither minimise nor maximise. mutter 48 draws its frames with GTK 4 in
  # a client of its own, whose buttons follow GTK's layout (GNOME's: a close box alone), and
  # refuses what the window was not asked for all the same.
  if [ "$WM" = mutter ]; then
    wait_for "mutter to offer closing" offers CLOSE
    if offers MINIMIZE || offers MAXIMIZE; then
      fail "mutter offers more than closing: $(xprop -id "$wid" _NET_WM_ALLOWED_ACTIONS)"
    fi
  fi
  wait_for "no taskbar button" has_state SKIP_TASKBAR
  has_state SKIP_PAGER || fail "the window is in the pager"
  # Only KWin keeps this state of its own.
  if [ "$WM" = kwin ]; then
    xprop -id "$wid" _NET_WM_STATE | grep -q _KDE_NET_WM_STATE_SKIP_SWITCHER ||
      fail "the window is in KWin's Alt+Tab"
  fi
  class="$(sed -n 's/^StartupWMClass=//p' "$DESKTOP_ENTRY")"
  [ -n "$class" ] || fail "the desktop entry names no StartupWMClass"
  xprop -id "$wid" WM_CLASS | grep -q "= \"zorvane\", \"$class\"$" ||
    fail "the window's class $(xprop -id "$wid" WM_CLASS) is not the desktop entry's $class"
}

offers() { xprop -id "$wid" _NET_WM_ALLOWED_ACTIONS | grep -q "_NET_WM_ACTION_$1\b"; }

# Compact mode's client area, read from the window, holds Label1 and Check1 whole (their bottoms
# in Qt's pixels times the scale), and is no smaller than 1650 x 420 twips. Where the frame is as
# thin as the one the sizes were drawn for (openbox), the drawn outer size stays.
compact_content_whole() {
  local width height bottoms label box
  read -r width height <<<"$(client_size)"
  [ "$width" -lt "$((201 * SCALE))" ] || return 1
  bottoms="$("$PYTHON" "$here/window_atspi.py" bottoms)" ||
    fail "the window's controls cannot be read through AT-SPI"
  read -r label box <<<"$bottoms"
  [ "$width" -ge "$((110 * SCALE))" ] && [ "$height" -ge "$((28 * SCALE))" ] &&
    [ "$((label * SCALE))" -le "$height" ] && [ "$((box * SCALE))" -le "$height" ] &&
    { [ "$WM" != openbox ] || compact_outer_is_drawn; }
}

is_iconic() { xprop -id "$wid" WM_STATE | grep -q 'window state: Iconic'; }
is_back() { xprop -id "$wid" WM_STATE | grep -q 'window state: Normal' && active_is_main; }
listed() {
  lacks_state SKIP_TASKBAR && lacks_state SKIP_PAGER &&
    ! xprop -id "$wid" _NET_WM_STATE | grep -q _KDE_NET_WM_STATE_SKIP_SWITCHER
}
unlisted() {
  has_state SKIP_TASKBAR && has_state SKIP_PAGER &&
    xprop -id "$wid" _NET_WM_STATE | grep -q _KDE_NET_WM_STATE_SKIP_SWITCHER
}

other_is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$other" ]; }
activate_other() {
  xdotool windowactivate "$other" 2>/dev/null || true
  wait_for "the other window to be active" other_is_active
}

# KWin offers minimising whatever the window asks for. Minimised, the window is listed, so KDE's
# taskbar and Alt+Tab bring it back; back, it leaves them again. A second window to switch from:
# Alt+Tab with one window does nothing, and KWin's first Alt+Tab in a session lands nowhere, so
# one is spent first.
check_minimise_and_back() {
  xmessage -title Other "another window" >/dev/null 2>&1 &
  pids+=($!)
  wait_for "the other window" bash -c "xdotool search --onlyvisible --name '^Other\$' >'$work/other'"
  other="$(head -n1 "$work/other")"
  activate_other
  xdotool key alt+Tab
  activate_other
  xdotool windowminimize "$wid"
  wait_for "the window to be minimised" is_iconic
  wait_for "the minimised window to be listed" listed
  [ "$(xprop -id "$wid" _NET_WM_WINDOW_TYPE)" = \
    '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL' ] || fail "not a normal window"
  is_managed "$wid" || fail "the minimised window is not in the manager's client list"
  xdotool key alt+Tab
  wait_for "Alt+Tab to bring the minimised window back" is_back
  wait_for "the window to leave the taskbar and the switcher again" unlisted
  # As a taskbar button does it: the window activated.
  xdotool windowminimize "$wid"
  wait_for "the window to be minimised again" is_iconic
  xdotool windowactivate "$wid" 2>/dev/null || true
  wait_for "the window activated from outside to come back" is_back
  wait_for "the window to leave the taskbar and the switcher once more" unlisted
}

start_display
start_bus_launcher
check_version
start_program
check_window_kind
# The pixel regions the check reads are drawn at 96 dpi.
[ "$SCALE" != 1 ] || check_start_stop
check_client_area
wait_for "the window to be active" active_is_main
check_compact_mode "$CHECK1_AT" compact_content_whole
if [ "$WM" = kwin ]; then check_minimise_and_back; fi
check_close
echo "window end-to-end under $WM at ${E2E_DPI:-96} dpi: all checks passed"
