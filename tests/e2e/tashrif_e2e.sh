#!/usr/bin/env bash
# End-to-end: the Tashrif window opened from the Fiil pane's right-click menu and with
# Ctrl+T, its headword read through the accessibility bus and its table through Ctrl+C,
# both checked against what `tervolan-cli tasrif` gives for the same verb.
# Usage: tashrif_e2e.sh STAGE_DIR. Exit 77 (skipped) when a tool is missing.
set -uo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/e2e_common.sh"
STAGE=${1:?stage directory}
PY=/usr/bin/python3
require_tools Xvfb xdotool xclip xwininfo setxkbmap dbus-run-session
require_atspi

in_dbus_session "$@"

HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d /tmp/tervolan-tashrif.XXXXXX)
PIDS=()
cleanup() {
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null; done
  stop_xvfb
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$WORK/app.log" ] && tail -5 "$WORK/app.log"; exit 1; }

for f in tervolan tervolan-cli Dict.txt Abjad.txt mufrodat.txt inex.txt inex.guard Akar.txt; do
  [ -e "$STAGE/$f" ] && cp "$STAGE/$f" "$WORK/"
done
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME/Tervolan" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' > "$XDG_CONFIG_HOME/Tervolan/tervolan.conf"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_xvfb "$WORK"
setxkbmap -layout us || fail "setxkbmap"
"$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
PIDS+=($!)
sleep 0.3
(cd "$WORK" && exec ./tervolan >"$WORK/app.log" 2>&1) &
PIDS+=($!)
WIN=$(wait_window '^Tervolan v2.0$') || fail "no main window"
sleep 0.3
read -r WIN_W _ < <(xwininfo -id "$WIN" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
FIRST_LINE_Y=115  # the first verb line: the pane starts 68 px below the menu bar

look_up() {
  # A click into the search box, at its right end where a Tashrif window placed to the
  # left does not reach, brings the focus back.
  xdotool mousemove --window "$WIN" $((WIN_W - 60)) 70 click 1
  sleep 0.2
  xdotool windowfocus --sync "$WIN"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 40 "$1"
  xdotool key Return
  sleep 0.5
}

# The persons line "saya" of the active table as the CLI conjugates the verb number $2
# (0-based) that the word $1 leads to, and that verb's headword.
expected() {
  (cd "$WORK" && ./tervolan-cli tasrif --json "$1") | "$PY" -c '
import json, sys
v = [json.loads(l) for l in sys.stdin][int(sys.argv[1])]
print(v["headword"])
print("\t".join(["saya"] + [v[k][12] for k in ("madhi", "mudhari", "manshub", "majzum")] + [""]))
' "$2"
}

# The Tashrif window's headword (AT-SPI) and its "saya" line (Ctrl+C).
shown() {
  local tw
  tw=$(wait_window '^Tashrif' 5000) || fail "no Tashrif window"
  sleep 0.3
  "$PY" "$HERE/read_control.py" lblKataKerja | cut -f2
  printf 'sentinel' | xclip -selection clipboard
  xdotool windowactivate --sync "$tw" 2>/dev/null || xdotool windowfocus --sync "$tw"
  xdotool key ctrl+c
  sleep 0.3
  xclip -o -selection clipboard | tr -d '\r' | grep '^saya'
}

# 1. Right-click on the first verb line of "makan", then the menu's Tashrif item (T).
look_up "makan"
xdotool mousemove --window "$WIN" $((WIN_W - 35)) "$FIRST_LINE_Y" click 3
sleep 0.4
xdotool key t
want=$(expected "makan" 0)
got=$(shown)
[ "$got" = "$want" ] || fail "from the right-click menu the window shows:
$got
expected:
$want"
echo "ok: the Fiil pane's menu opened the Tashrif of $(head -1 <<<"$want")"

# 2. Ctrl+T on the next result: the first verb, in the same window.
look_up "berkata"
xdotool key ctrl+t
sleep 0.5
want=$(expected "berkata" 0)
got=$(shown)
[ "$got" = "$want" ] || fail "Ctrl+T shows:
$got
expected:
$want"
[ "$(xdotool search --onlyvisible --name '^Tashrif' | wc -l)" = 1 ] || fail "a second Tashrif window"
echo "ok: Ctrl+T opened the Tashrif of $(head -1 <<<"$want") in the same window"
