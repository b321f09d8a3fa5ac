#!/usr/bin/env bash
# End-to-end: finding a word as a user does, everything read back through the accessibility
# bus, in the real program under its own Xvfb and D-Bus session:
#  1. a misspelt word (skolah) finds nothing and the empty pane offers sekolah; a click on it
#     looks it up;
#  2. Tool > Keyboard Arab opens the on-screen keyboard; clicks on kaf, ta, ba type كتب into
#     the search box, which keeps the focus, and its Enter key looks the word up;
#  3. typing "sekol" opens the completion list; Down and Enter pick its first word.
# Usage: finding_e2e.sh STAGE_DIR [OUTPUT_DIR]. Exit 77 (skipped) when a tool is missing.
set -uo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/e2e_common.sh"
STAGE=${1:?stage directory}
OUT=${2:-$(pwd)}
PY=/usr/bin/python3
require_tools Xvfb xdotool dbus-run-session import
require_atspi

in_dbus_session "$@"

HERE=$(cd "$(dirname "$0")" && pwd)
e2e_workspace finding

for f in tervolan Dict.txt Abjad.txt mufrodat.txt inex.txt inex.guard; do
  cp "$STAGE/$f" "$WORK/" || fail "no $f in $STAGE"
done
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME/Tervolan" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' >"$XDG_CONFIG_HOME/Tervolan/tervolan.conf"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_xvfb "$WORK"
"$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
PIDS+=($!)
sleep 0.3
(cd "$WORK" && exec ./tervolan >"$WORK/app.log" 2>&1) &
PIDS+=($!)
WIN=$(wait_window '^Tervolan v2.0$') || fail "no main window"
sleep 0.3

read_text() { "$PY" "$HERE/read_control.py" "$1" | cut -f2-; }
find_control() { "$PY" "$HERE/find_control.py" "$@"; }
click_at() {
  local x y
  read -r x y <<<"$1"
  [ -n "$x" ] && [ -n "$y" ] || fail "no point to click"
  xdotool mousemove "$x" "$y" click 1
  sleep 0.4
}
# Polls a control until its text is the expected one (the program answers asynchronously).
expect_text() {
  local desc=$1 want=$2 got=""
  for _ in $(seq 1 30); do
    got=$(read_text "$desc")
    [ "$got" = "$want" ] && return 0
    sleep 0.1
  done
  fail "$desc shows '$got', expected '$want'"
}
status_found() {
  local status
  status=$(read_text "SB.Panels(3)")
  case "$status" in
    [1-9]*" mufrodat: "*) echo "  status: $status" ;;
    *) fail "status after $1: '$status'" ;;
  esac
}

echo "1. suggestions for a misspelt word"
xdotool windowfocus --sync "$WIN" key ctrl+a
xdotool type --delay 40 "skolah"
xdotool key Return
sleep 0.6
OFFERED=$(find_control items lstSaran) || fail "no suggestion list"
echo "  offered: $(echo "$OFFERED" | paste -sd ' ')"
echo "$OFFERED" | grep -qx "sekolah" || fail "sekolah not offered"
case "$(read_text "SB.Panels(3)")" in 0\ mufrodat*) ;; *) fail "status changed for a miss" ;; esac
click_at "$(find_control item-at lstSaran sekolah)"
expect_text cmbCari "sekolah"
status_found "the suggestion"

echo "2. the on-screen keyboard"
xdotool windowfocus --sync "$WIN" key ctrl+a BackSpace
xdotool key alt+t
sleep 0.3
xdotool key k
sleep 0.8
for name in kaf ta ba; do click_at "$(find_control key-at frmKeyboard "$name")"; done
expect_text cmbCari "كتب"
# The box kept the focus: typing goes on there.
xdotool type --delay 40 "x"
expect_text cmbCari "كتبx"
click_at "$(find_control key-at frmKeyboard hapus)"
expect_text cmbCari "كتب"
click_at "$(find_control key-at frmKeyboard cari)"
status_found "the keyboard's Enter"
import -window root "$OUT/e2e-finding-keyboard.png" 2>/dev/null

echo "3. completion while typing"
xdotool windowfocus --sync "$WIN" key ctrl+a
xdotool type --delay 60 "sekol"
sleep 0.6
WORDS=$(find_control items lstLengkap) || fail "no completion list"
echo "  completions: $(echo "$WORDS" | paste -sd ' ')"
FIRST=$(echo "$WORDS" | head -1)
[ -n "$FIRST" ] || fail "no completions for sekol"
xdotool key Down Return
expect_text cmbCari "$FIRST"
status_found "the completion"
echo "ok"
