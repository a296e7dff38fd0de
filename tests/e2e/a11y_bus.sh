# Sourced after x_session.sh by the end-to-end tests that read the program as assistive
# technology does: the accessibility bus on the test's own session bus, switched on as a desktop
# with a screen reader has it, or off as a desktop has it before one is turned on.
# shellcheck shell=bash
# shellcheck disable=SC2154 # $work, $pids and the helpers come from x_session.sh

# Qt's bridge to the accessibility bus keeps a copy of each key event it hands to the registry (and
# so to a screen reader) until the answer comes, and loses track of some that are answered late:
# Orca may answer late (Qt warns "with no queued key"), and under load the registry answers after
# the program has ended. What is left then is never freed, with only Qt's own code on its stack.
# Called before the program starts, by the tests that press keys with the bridge on.
allow_unanswered_key_events() {
  cat "$suppressions" - >"$work/lsan_suppressions.txt" <<'LEAKS'
leak:libQt6Gui.so
LEAKS
  LSAN_OPTIONS="${LSAN_OPTIONS/suppressions=$suppressions/suppressions=$work/lsan_suppressions.txt}"
}

# The accessibility bus and its registry start on first use, activated by the session bus: up
# before the program, as on a desktop, so that its insides can be read.
wake_accessibility_bus() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "no accessibility bus"
}

start_bus_launcher() {
  start_session_bus
  wake_accessibility_bus
}

set_accessibility_status() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$1" "variant:boolean:$2" \
    >/dev/null || fail "the accessibility bus's $1 could not be set"
}

start_accessibility_bus() {
  start_bus_launcher
  # What a desktop with a screen reader says; a screen reader started later reads it too.
  set_accessibility_status IsEnabled true
  # Qt joins the accessibility bus without waiting for a screen reader to ask for it: Qt 6.4
  # decides once, at start-up.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}

# The accessibility bus as a GNOME session has it with no screen reader: running, switched off
# (IsEnabled false until an accessibility feature is turned on), and no address on the X root
# window, which XWayland starts without. The program is left to make its own switches.
start_switched_off_accessibility_bus() {
  start_bus_launcher
  set_accessibility_status IsEnabled false
  set_accessibility_status ScreenReaderEnabled false
  xprop -root -remove AT_SPI_BUS
  unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY NO_AT_BRIDGE
}
