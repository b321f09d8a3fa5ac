#!/usr/bin/env bash
# End-to-end: the real program in a private copy of the staged folder, under its own Xvfb.
#  1. first start without inex.txt: "Selesai me-Reindex database", OK, the process ends and
#     inex.txt exists; the main window never shows;
#  2. next start: "Tervolan v2.0" at 8700 x 6090 twips; a lookup; a screenshot;
#  3. a second start while it runs ends within 3 s and leaves the first running;
#  4. resize and close, start again: the size comes back;
#  5. start-up time from process start to the main window shown, over several starts.
# Usage: startup_e2e.sh STAGE_DIR [OUTPUT_DIR]. Exit 77 (skipped) when a tool is missing.
set -uo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/e2e_common.sh"
STAGE=${1:?stage directory}
OUT=${2:-$(pwd)}
require_tools Xvfb xdotool xwininfo import
HERE=$(cd "$(dirname "$0")" && pwd)
PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3

WORK=$(mktemp -d /tmp/tervolan-e2e.XXXXXX)
XVFB_PID=""
APP_PIDS=()
cleanup() {
  for p in "${APP_PIDS[@]}"; do kill "$p" 2>/dev/null; done
  stop_xvfb
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }

# A private copy: the program finds its data beside itself and keeps its own instance key.
for f in tervolan Dict.txt Abjad.txt mufrodat.txt TIPOFDAY.TXT; do
  [ -e "$STAGE/$f" ] && cp "$STAGE/$f" "$WORK/"
done
[ -x "$WORK/tervolan" ] || fail "no tervolan in $STAGE"
export XDG_CONFIG_HOME="$WORK/config"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
# The tips and the splash are not part of what is checked here.
mkdir -p "$XDG_CONFIG_HOME/Tervolan"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' > "$XDG_CONFIG_HOME/Tervolan/tervolan.conf"

start_xvfb "$WORK"

wait_exit() {
  local pid=$1 timeout_ms=${2:-10000} start
  start=$(now_ms)
  while kill -0 "$pid" 2>/dev/null; do
    (($(now_ms) - start > timeout_ms)) && return 1
    sleep 0.02
  done
  return 0
}

start_app() {
  (cd "$WORK" && exec ./tervolan >>"$WORK/app.log" 2>&1) &
  APP_PID=$!
  APP_PIDS+=("$APP_PID")
}

geometry() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }

conf() { grep -A1 "^\[$1\]" "$XDG_CONFIG_HOME/Tervolan/frmMain.conf" | sed -n 's/^.*=//p'; }

# 1. First start without the index.
start_app
FIRST=$APP_PID
MSG=$(wait_window "^Selesai$") || fail "no rebuild message"
sleep 0.2
import -window root "$OUT/e2e-rebuild.png"
[ -z "$(xdotool search --onlyvisible --name '^Tervolan v2.0$' 2>/dev/null)" ] ||
  fail "the main window showed during the rebuild"
xdotool windowfocus "$MSG" key Return
wait_exit "$FIRST" 10000 || fail "the program did not end after the rebuild message"
wait "$FIRST"; RC=$?
[ "$RC" -eq 0 ] || fail "rebuild start ended with $RC"
[ -s "$WORK/inex.txt" ] || fail "inex.txt was not written"
echo "ok: first start rebuilt inex.txt ($(stat -c %s "$WORK/inex.txt") bytes), told and ended"

# 2. The next start opens the main window at its designed size.
start_app
MAIN_PID=$APP_PID
WIN=$(wait_window "^Tervolan v2.0$") || fail "no main window"
sleep 0.3
DPI=96
EXPECT="$((8700 * DPI / 1440))x$((6090 * DPI / 1440))"
GOT=$(geometry "$WIN")
[ "$GOT" = "$EXPECT" ] || fail "main window is $GOT, expected $EXPECT (8700 x 6090 twips)"
echo "ok: main window \"Tervolan v2.0\" at $GOT pixels"

if command -v xclip >/dev/null; then
  printf 'كَتَبَ' | xclip -selection clipboard
  xdotool windowfocus "$WIN" key ctrl+a ctrl+v Return
else
  xdotool windowfocus "$WIN" key ctrl+a type 'كتب'
  xdotool key Return
fi
sleep 0.5
import -window root "$OUT/e2e-main.png"
echo "screenshot: $OUT/e2e-main.png"

# 3. A second start hands over and ends quickly.
T0=$(now_ms)
(cd "$WORK" && ./tervolan >>"$WORK/app.log" 2>&1)
RC=$?
T1=$(now_ms)
[ "$RC" -eq 0 ] || fail "second start ended with $RC"
(( T1 - T0 < 3000 )) || fail "second start took $((T1 - T0)) ms"
kill -0 "$MAIN_PID" 2>/dev/null || fail "the first instance died"
[ "$(xdotool search --name '^Tervolan v2.0$' 2>/dev/null | wc -l)" -eq 1 ] || fail "two main windows"
echo "ok: second start ended in $((T1 - T0)) ms; the first runs on"

# 4. Resize, close, start again.
xdotool windowsize "$WIN" 700 500
sleep 0.3
"$PY" "$HERE/xclose.py" "$WIN"
wait_exit "$MAIN_PID" 10000 || fail "close did not end the program"
[ "$(conf Width)" = "10500" ] || fail "saved Width is '$(conf Width)'"
[ "$(conf Height)" = "7500" ] || fail "saved Height is '$(conf Height)'"
start_app
WIN=$(wait_window "^Tervolan v2.0$") || fail "no main window after the restart"
sleep 0.3
GOT=$(geometry "$WIN")
[ "$GOT" = "700x500" ] || fail "restored size is $GOT, expected 700x500"
echo "ok: size restored as $GOT"
"$PY" "$HERE/xclose.py" "$WIN"
wait_exit "$APP_PID" 10000 || fail "close did not end the program"

# 5. Start-up time: process start to the main window shown.
TIMES=()
for _ in 1 2 3 4 5 6; do
  T0=$(now_ms)
  start_app
  WIN=$(wait_window "^Tervolan v2.0$") || fail "no main window"
  TIMES+=($(($(now_ms) - T0)))
  "$PY" "$HERE/xclose.py" "$WIN"
  wait_exit "$APP_PID" 10000 || fail "close did not end the program"
done
SORTED=$(printf '%s\n' "${TIMES[@]}" | sort -n | tr '\n' ' ')
echo "start-up to main window (ms, sorted): $SORTED(peak $(printf '%s\n' "${TIMES[@]}" | sort -n | tail -1) ms)"
echo "PASS"
