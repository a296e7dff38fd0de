#!/usr/bin/env bash
# End-to-end run of the real zorvane with the switches it sets for the accessibility bus, as on a
# GNOME desktop (XDG_CURRENT_DESKTOP=GNOME: Qt loads its GTK theme plugin) with the
# accessibility bus switched off until a screen reader is turned on, after the program. The
# program is one application on the bus, Qt's, which the screen reader finds; the editor the
# report opens gets none of the switches the program set for itself.
set -euo pipefail

here="$(dirname "$(realpath "$0")")"
# shellcheck source=x_session.sh
source "$here/x_session.sh"
# shellcheck source=report_session.sh
source "$here/report_session.sh"
# shellcheck source=a11y_bus.sh
source "$here/a11y_bus.sh"

# pyatspi comes with Debian's Python, not with a python3 that may come first on PATH.
readonly PYTHON=/usr/bin/python3
# The main window's Report button at 96 dpi, client coordinates.
readonly COMMAND2_AT="100 48"
readonly SWITCHES=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE)

export XDG_CURRENT_DESKTOP=GNOME
# The switches are the program's own here (the switched-off bus leaves them unset); a variable of
# the user's must still reach the editor.
export ZORVANE_E2E_USER_SETTING=kept

# xdg-open, first on PATH, records the environment it was given instead of opening anything.
install_recording_opener() {
  mkdir "$work/bin"
  cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
env >"$work/opener.tmp" && mv "$work/opener.tmp" "$work/opener-environment"
EOF
  chmod +x "$work/bin/xdg-open"
  export PATH="$work/bin:$PATH"
}

# Without the GTK plugin in the process there would be no second bridge to keep out.
check_gtk_theme_loaded() {
  grep -q libqgtk3 "/proc/$(cat "$work/pid")/maps" ||
    fail "Qt did not load its GTK theme plugin (qt6-gtk-platformtheme): nothing is tested"
}

# A screen reader turned on now says so on the bus, as Orca does, and looks for the program.
check_one_application_seen_later() {
  local found count toolkits
  set_accessibility_status ScreenReaderEnabled true
  found="$("$PYTHON" "$here/window_atspi.py" applications)" ||
    fail "a screen reader turned on after the program does not find it"
  read -r count toolkits <<<"$found"
  [ "$count" = 1 ] || fail "$count applications named zorvane ($toolkits) on the accessibility bus"
}

report_and_open() {
  wait_for "the window to be active" active_is_main
  xdotool key Return
  xdotool key Return
  wait_for "Report to show after Stop" shows_report
  click_at "$COMMAND2_AT"
  answer_yes "Zorvane 4.0"
  answer_yes "View Report?"
  wait_for "the editor to be launched" test -s "$work/opener-environment"
}

check_opener_environment() {
  local switch
  for switch in "${SWITCHES[@]}"; do
    ! grep -q "^$switch=" "$work/opener-environment" || fail "the editor was given $switch"
  done
  grep -qx 'ZORVANE_E2E_USER_SETTING=kept' "$work/opener-environment" ||
    fail "the editor did not get the user's own environment"
  grep -qx 'XDG_CURRENT_DESKTOP=GNOME' "$work/opener-environment" ||
    fail "the editor did not get the desktop's variables"
}

install_recording_opener
start_display
start_switched_off_accessibility_bus
start_program
check_gtk_theme_loaded
check_one_application_seen_later
report_and_open
check_opener_environment
check_close
echo "accessibility switches end-to-end: all checks passed"
