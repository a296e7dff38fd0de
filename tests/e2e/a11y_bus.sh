# Sourced after x_session.sh by the end-to-end tests that read the program as assistive
# technology does: a session bus of the test's own, with the accessibility bus switched on.
# shellcheck shell=bash
# shellcheck disable=SC2154 # $work, $pids and the helpers come from x_session.sh

# The accessibility bus and its registry start on first use, activated by the session bus.
start_accessibility_bus() {
  dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
  pids+=($!)
  wait_for "the session bus" test -s "$work/bus"
  DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
  export DBUS_SESSION_BUS_ADDRESS
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "no accessibility bus"
  # What a desktop with a screen reader says; a screen reader started later reads it too.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null || fail "the accessibility bus could not be switched on"
  # Qt joins the accessibility bus without waiting for a screen reader to ask for it: Qt 6.4
  # decides once, at start-up.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}
