#!/usr/bin/env bash
# End-to-end through the accessibility bus: the real program under its own Xvfb and D-Bus
# session looks up كتب, and read_screen.py reads the window as a screen reader would.
# Usage: accessibility_e2e.sh STAGE_DIR. Exit 77 (skipped) when a tool is missing.
set -uo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/e2e_common.sh"
STAGE=${1:?stage directory}
PY=/usr/bin/python3
require_tools Xvfb xdotool xclip dbus-run-session
require_atspi

in_dbus_session "$@"

HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d /tmp/tervolan-a11y.XXXXXX)
PIDS=()
cleanup() {
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null; done
  stop_xvfb
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

for f in tervolan Dict.txt Abjad.txt mufrodat.txt inex.txt inex.guard; do cp "$STAGE/$f" "$WORK/"; done
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME/Tervolan" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' > "$XDG_CONFIG_HOME/Tervolan/tervolan.conf"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_xvfb "$WORK"

"$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
PIDS+=($!)
sleep 0.3
(cd "$WORK" && exec ./tervolan >"$WORK/app.log" 2>&1) &
PIDS+=($!)

WIN=$(wait_window '^Tervolan v2.0$') || fail "no main window"
printf 'كتب' | xclip -selection clipboard
xdotool windowfocus "$WIN" key ctrl+a ctrl+v Return
sleep 0.5
"$PY" "$HERE/read_screen.py"
