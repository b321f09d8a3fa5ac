#!/usr/bin/env bash
# End-to-end: the start-up windows of the real program under its own Xvfb.
#  1. the splash (398 x 93) shows first, then the tip of the day while the main
#     window is still hidden; Enter dismisses the tip and the main window follows;
#  2. Tool > Option.... opens "Options", Esc closes it; Help > About opens the About box;
#  3. with "Show Tips at Startup" = 0 the next start goes from the splash to the window.
# Screenshots land in OUTPUT_DIR. Usage: startup_windows_e2e.sh STAGE_DIR [OUTPUT_DIR].
# Exit 77 (skipped) when a tool is missing.
set -uo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/../e2e/e2e_common.sh"
STAGE=${1:?stage directory}
OUT=${2:-$(pwd)}
require_tools Xvfb xdotool xwininfo import setxkbmap

WORK=$(mktemp -d /tmp/tervolan-startwin.XXXXXX)
XVFB_PID=""
APP_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  stop_xvfb
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$WORK/app.log" ] && { echo "--- program output:"; tail -20 "$WORK/app.log"; }
  [ -n "${DISPLAY:-}" ] && import -window root "$OUT/e2e-startwin-failure.png" 2>/dev/null
  exit 1
}

for f in tervolan Dict.txt Abjad.txt mufrodat.txt inex.txt inex.guard TIPOFDAY.TXT; do
  cp "$STAGE/$f" "$WORK/" || fail "no $f in $STAGE"
done
export XDG_CONFIG_HOME="$WORK/config" HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

start_xvfb "$WORK"
setxkbmap -layout us || fail "setxkbmap"

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
wait_gone() {
  local start
  start=$(now_ms)
  while [ -n "$(visible "$1")" ]; do
    (($(now_ms) - start > ${2:-5000})) && return 1
    sleep 0.02
  done
}
# Whether a visible window of the program has the splash's size (5970 x 1395 twips).
splash_visible() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Width: 398' &&
      xwininfo -id "$id" 2>/dev/null | grep -q 'Height: 93' && return 0
  done
  return 1
}
# Presses a key in a window until the window is gone; the first key after a focus change
# can be lost on a server without a window manager.
dismiss() {
  local name=$1 key=$2 id
  for _ in 1 2 3 4 5; do
    id=$(visible "$name")
    [ -z "$id" ] && return 0
    xdotool windowfocus --sync "$id" 2>/dev/null
    sleep 0.2
    xdotool key "$key"
    wait_gone "$name" 1000 && return 0
  done
  return 1
}
menu() {
  local win=$1 alt=$2 item=$3
  xdotool windowfocus --sync "$win"
  sleep 0.2
  xdotool key "alt+$alt"
  sleep 0.4
  xdotool key "$item"
}
start_app() {
  (cd "$WORK" && exec ./tervolan >>"$WORK/app.log" 2>&1) &
  APP_PID=$!
}
stop_app() {
  kill "$APP_PID" 2>/dev/null
  wait "$APP_PID" 2>/dev/null
  APP_PID=""
}

# 1. Splash, then the tip over a hidden main window, then the window.
start_app
SPLASH=0
TIP=""
START=$(now_ms)
while (($(now_ms) - START < 15000)); do
  splash_visible && SPLASH=1
  TIP=$(visible "^Tip of the Day$")
  [ -n "$TIP" ] && break
  [ -n "$(visible '^Tervolan v2.0$')" ] && fail "the main window showed before the tip"
  sleep 0.02
done
[ "$SPLASH" = 1 ] || fail "no splash window (398 x 93) before the tip"
[ -n "$TIP" ] || fail "no tip of the day"
splash_visible && fail "the splash is still up while the tip shows"
echo "ok: splash, then \"Tip of the Day\" with the main window hidden"
sleep 0.3
import -window root "$OUT/e2e-tip.png"
[ -z "$(visible '^Tervolan v2.0$')" ] || fail "the main window showed while the tip was open"
dismiss "^Tip of the Day$" Return || fail "Enter did not close the tip"
WIN=$(wait_window "^Tervolan v2.0$") || fail "no main window after the tip"
echo "ok: Enter closed the tip and the main window followed"

# 2. Options and About from the menus.
menu "$WIN" t o
OPT=$(wait_window "^Options$" 5000) || fail "Tool > Option.... opened no Options dialog"
sleep 0.3
import -window root "$OUT/e2e-options.png"
dismiss "^Options$" Escape || fail "Esc did not close Options"
echo "ok: Options opened from the Tool menu and closed with Esc"
menu "$WIN" h a
ABOUT=$(wait_window "^About Tervolan v2.0$" 5000) || fail "Help > About opened no About box"
sleep 0.3
import -window root "$OUT/e2e-about.png"
dismiss "^About Tervolan v2.0$" Escape || fail "Esc did not close the About box"
echo "ok: About opened from the Help menu"
stop_app

# 3. Tips switched off: straight from the splash to the window.
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' >"$XDG_CONFIG_HOME/Tervolan/tervolan.conf"
start_app
SPLASH=0
START=$(now_ms)
WIN=""
while (($(now_ms) - START < 15000)); do
  splash_visible && SPLASH=1
  [ -n "$(visible '^Tip of the Day$')" ] && fail "a tip showed although switched off"
  WIN=$(visible "^Tervolan v2.0$")
  [ -n "$WIN" ] && break
  sleep 0.02
done
[ -n "$WIN" ] || fail "no main window with the tips switched off"
[ "$SPLASH" = 1 ] || fail "no splash before the main window"
echo "ok: tips off: splash, then the main window, in $(($(now_ms) - START)) ms"
stop_app
echo "screenshots: $OUT/e2e-tip.png $OUT/e2e-options.png $OUT/e2e-about.png"
echo "PASS"
