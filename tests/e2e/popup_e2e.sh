#!/usr/bin/env bash
# End-to-end: the clipboard pop-up and the tray menu. The real program runs under its own
# Xvfb with a window manager (openbox), a tray host (trayer) and an accessibility bus;
# another process (xclip) copies text.
#  1. started before any tray host, the icon comes into the tray once one starts;
#  2. the window is minimized; copying an Arabic word restores it with the word looked up;
#  3. an English word and a 30-character Arabic text change nothing;
#  4. Disable in the tray menu stops the watcher; unchecking it takes the waiting text; the
#     Tool menu's switch does the same; a copied line keeps no line break;
#  5. Exit in the tray menu saves the placement like the close box;
#  6. figures: copy to window raised, and idle CPU with the watcher on.
# Usage: popup_e2e.sh STAGE_DIR [OUTPUT_DIR] [IDLE_SECONDS]. Exit 77 (skipped) when a tool
# is missing.
set -uo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/e2e_common.sh"
STAGE=${1:?stage directory}
OUT=${2:-$(pwd)}
IDLE_SECONDS=${3:-5}
PY=/usr/bin/python3
require_tools Xvfb xdotool xclip xwininfo trayer openbox dbus-run-session import
require_atspi

in_dbus_session "$@"

HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d /tmp/tervolan-popup.XXXXXX)
PIDS=()
APP=""
cleanup() {
  [ -n "$APP" ] && kill "$APP" 2>/dev/null
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null; done
  stop_xvfb
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$WORK/app.log" ] && tail -5 "$WORK/app.log"
  exit 1
}

for f in tervolan Dict.txt Abjad.txt mufrodat.txt inex.txt inex.guard; do cp "$STAGE/$f" "$WORK/"; done
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME/Tervolan" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' > "$XDG_CONFIG_HOME/Tervolan/tervolan.conf"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_xvfb "$WORK"
openbox >/dev/null 2>&1 &
PIDS+=($!)
"$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
PIDS+=($!)
sleep 0.8

# Nothing Arabic on the clipboard at the start.
printf 'start' | xclip -selection clipboard
(cd "$WORK" && exec ./tervolan >"$WORK/app.log" 2>&1) &
APP=$!
WIN=$(wait_window '^Tervolan v2.0$') || fail "no main window"
sleep 0.5

read_control() { "$PY" "$HERE/read_control.py" "$@"; }
search_text() { read_control cmbCari | cut -f2; }
status_text() { read_control 'SB.Panels(3)' | cut -f2; }
visible() { xdotool search --onlyvisible --name '^Tervolan v2.0$' 2>/dev/null | grep -qx "$WIN"; }
copy() { printf '%s' "$1" | xclip -selection clipboard; }

# 1. No tray host yet; one starts after the program and the icon comes into it.
tray_icon() { xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ {found=1; next} found && /"tervolan"/ {print $1; exit}'; }
trayer --edge top --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
PIDS+=($!)
TRAY=""
for _ in $(seq 400); do TRAY=$(tray_icon); [ -n "$TRAY" ] && break; sleep 0.05; done
[ -n "$TRAY" ] || fail "no tray icon after a tray host started later"
echo "ok: tray host started after the program; the icon came into it"
eval "$(xdotool getwindowgeometry --shell "$TRAY")"
TRAY_X=$((X + WIDTH / 2)) TRAY_Y=$((Y + HEIGHT / 2))
echo "tray icon $TRAY at $TRAY_X,$TRAY_Y"

# 2. Minimized; a copy from another process restores the window with the result.
xdotool windowminimize "$WIN"
for _ in $(seq 100); do visible || break; sleep 0.02; done
visible && fail "the window did not minimize"
T0=$(now_ms)
copy 'قلم'
RAISED=""
for _ in $(seq 1000); do
  if visible; then RAISED=$(now_ms); break; fi
  sleep 0.005
done
[ -n "$RAISED" ] || fail "a copied Arabic word did not raise the window"
echo "copy to window raised: $((RAISED - T0)) ms"
sleep 0.3
[ "$(search_text)" = 'قلم' ] || fail "search box holds '$(search_text)', not the copied word"
STATUS=$(status_text)
echo "status after the copy: $STATUS"
[[ "$STATUS" =~ ^[1-9][0-9]*\ mufrodat: ]] || fail "the copied word was not found: $STATUS"
import -window root "$OUT/e2e-popup.png"

# 3. An English word and a 30-character text change nothing.
copy 'hello'
sleep 0.4
[ "$(search_text)" = 'قلم' ] || fail "an English copy was looked up"
copy 'كتاب كتاب كتاب كتاب كتاب كتابا'
sleep 0.4
[ "$(search_text)" = 'قلم' ] || fail "a 30-character copy was looked up"

# 4. Disable from the tray menu, then enable again.
tray_menu() {  # right-click the icon and choose the item with mnemonic $1
  xdotool mousemove "$TRAY_X" "$TRAY_Y" click 3
  sleep 0.5
  xdotool key "$1"
  sleep 0.4
}
tray_menu i
copy 'بيت'
sleep 0.5
[ "$(search_text)" = 'قلم' ] || fail "the watcher still looks up after Disable"
tray_menu i
sleep 0.4
[ "$(search_text)" = 'بيت' ] || fail "enabling the watcher again did not take the waiting text"
echo "disable / enable from the tray menu: ok"

# The Tool menu's switch is the same switch.
tool_switch() {
  xdotool windowactivate --sync "$WIN" 2>/dev/null
  sleep 0.3
  xdotool key alt+t
  sleep 0.4
  xdotool key p
  sleep 0.4
}
tool_switch
copy 'قلم'
sleep 0.5
[ "$(search_text)" = 'بيت' ] || fail "the watcher still looks up after the Tool menu switch"
tool_switch
sleep 0.4
[ "$(search_text)" = 'قلم' ] || fail "the Tool menu switch did not turn the watcher back on"
echo "the Tool menu switch: ok"

# A word copied with its line break is looked up without it.
printf 'مسجد\n' | xclip -selection clipboard
sleep 0.6
[ "$(search_text)" = 'مسجد' ] || fail "a copied line gave '$(search_text)'"
STATUS=$(status_text)
[[ "$STATUS" =~ ^[1-9][0-9]*\ mufrodat: ]] || fail "the copied line found nothing: $STATUS"
echo "copied line with its break: $STATUS"

# 6. Idle CPU with the watcher on (ticks only on change notifications).
CLK=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$APP/stat"; }
C0=$(cpu_ticks)
sleep "$IDLE_SECONDS"
C1=$(cpu_ticks)
echo "idle CPU over ${IDLE_SECONDS} s: $(awk -v t=$((C1 - C0)) -v c="$CLK" -v s="$IDLE_SECONDS" 'BEGIN {printf "%.2f", 100 * t / c / s}')% of one core"

# 5. Exit from the tray menu saves the placement and ends the program.
xdotool windowsize "$WIN" 700 500
sleep 0.4
tray_menu x
for _ in $(seq 250); do kill -0 "$APP" 2>/dev/null || break; sleep 0.02; done
kill -0 "$APP" 2>/dev/null && fail "Exit in the tray menu did not end the program"
APP=""
CONF="$XDG_CONFIG_HOME/Tervolan/frmMain.conf"
conf() { grep -A1 "^\[$1\]" "$CONF" 2>/dev/null | sed -n 's/^.*=//p'; }
# 700 x 500 pixels is 10500 x 7500 twips; a window manager's frame may add to it.
W=$(conf Width)
H=$(conf Height)
[[ "$W" =~ ^[0-9]+$ ]] && ((W >= 10500 && W < 12000)) || fail "saved Width is '$W'"
[[ "$H" =~ ^[0-9]+$ ]] && ((H >= 7500 && H < 9000)) || fail "saved Height is '$H'"
[[ "$(conf Splitter)" =~ ^[0-9]+$ ]] || fail "saved Splitter is '$(conf Splitter)'"
echo "saved: $(tr '\n' ' ' <"$CONF")"
echo "PASS"
