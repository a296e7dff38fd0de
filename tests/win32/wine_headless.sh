#!/usr/bin/env bash
# Runs a Windows program under Wine without a display, for tests that make windows in their own
# process: the prefix in STATE_DIR uses Wine's display-less graphics driver, on which windows are
# made, activated, focused and painted into memory as on a screen.
#   wine_headless.sh STATE_DIR PROGRAM.exe [ARGS...]
set -euo pipefail

scripts="$(dirname "$(realpath "$0")")/../../scripts"
mkdir -p "$1"
state_dir="$(cd "$1" && pwd)"
shift
marker="$state_dir/.zorvane-headless"

# Each program reads the driver as it starts, the desktop's too: the server that was running
# while it was set is ended, so that the next start makes the desktop with it.
if [ ! -f "$marker" ]; then
  (
    flock 9
    if [ ! -f "$marker" ]; then
      "$scripts/wine-run" "$state_dir" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f \
        >/dev/null
      "$scripts/wine-server" "$state_dir" -k >/dev/null 2>&1 || true
      "$scripts/wine-server" "$state_dir" -w
      touch "$marker"
    fi
  ) 9>"$state_dir/headless.lock"
fi
exec "$scripts/wine-run" "$state_dir" "$@"
