#!/usr/bin/env bash
# End-to-end: the data folder as users change it, with the real program under its own Xvfb
# and an accessibility bus (the panes are read as a screen reader reads them).
#  1. the first line of mufrodat.txt is removed while the window is open; after closing, the
#     next start rebuilds the index and كتاب still shows "buku";
#  2. a folder the program cannot write, with a stale index, starts anyway: the status bar
#     says the index is in memory, كتاب shows "buku", and no file in the folder changes.
# Usage: data_folder_e2e.sh STAGE_DIR [OUTPUT_DIR]. Exit 77 (skipped) when a tool is missing.
set -uo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/e2e_common.sh"
STAGE=${1:?stage directory}
OUT=${2:-$(pwd)}
PY=/usr/bin/python3
require_tools Xvfb xdotool xclip xwininfo dbus-run-session import
require_atspi

in_dbus_session "$@"

HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d /tmp/tervolan-data.XXXXXX)
LOCKED=""
PIDS=()
APP=""
cleanup() {
  [ -n "$APP" ] && kill "$APP" 2>/dev/null
  [ -n "$LOCKED" ] && { chattr -R -i "$LOCKED" 2>/dev/null; chmod -R u+w "$LOCKED" 2>/dev/null; }
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null; done
  stop_xvfb
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  for log in "$WORK"/*.log; do [ -f "$log" ] && { echo "--- $log:"; tail -5 "$log"; }; done
  [ -n "${DISPLAY:-}" ] && import -window root "$OUT/e2e-data-failure.png" 2>/dev/null
  exit 1
}

stage_copy() {  # DIR: a runnable copy of the staged folder
  mkdir -p "$1"
  for f in tervolan Dict.txt Abjad.txt mufrodat.txt inex.txt inex.guard; do
    cp "$STAGE/$f" "$1/" || fail "no $f in $STAGE"
  done
}
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME/Tervolan" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' >"$XDG_CONFIG_HOME/Tervolan/tervolan.conf"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_xvfb "$WORK"
"$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
PIDS+=($!)
sleep 0.5

read_control() { "$PY" "$HERE/read_control.py" "$@"; }
start_app() {  # DIR
  (cd "$1" && exec ./tervolan >>"$WORK/app.log" 2>&1) &
  APP=$!
}
wait_exit() {
  for _ in $(seq 500); do kill -0 "$APP" 2>/dev/null || { wait "$APP" 2>/dev/null; APP=""; return 0; }; sleep 0.02; done
  return 1
}
look_up() {  # WIN WORD: paste the word into the search box and press Enter
  printf '%s' "$2" | xclip -selection clipboard
  xdotool windowactivate --sync "$1" 2>/dev/null
  sleep 0.3
  xdotool key ctrl+a ctrl+v Return
  sleep 0.6
}
close_app() {  # WIN
  "$PY" "$HERE/xclose.py" "$1"
  wait_exit || fail "close did not end the program"
}

# 1. The vocabulary changes under a running program.
A="$WORK/changed"
stage_copy "$A"
start_app "$A"
WIN=$(wait_window '^Tervolan v2.0$') || fail "no main window"
sed -i '1d' "$A/mufrodat.txt"
close_app "$WIN"
start_app "$A"
MSG=$(wait_window '^Selesai$') || fail "the changed vocabulary was not re-indexed"
xdotool windowactivate --sync "$MSG" 2>/dev/null
xdotool key Return
wait_exit || fail "the rebuild start did not end"
start_app "$A"
WIN=$(wait_window '^Tervolan v2.0$') || fail "no main window after the rebuild"
look_up "$WIN" 'كتاب'
ISIM=$(read_control txtTerjemah_Isim | cut -f2-)
[[ "$ISIM" == *"buku"*"كِتَابٌ"* ]] || fail "كتاب after the change shows: $ISIM"
echo "ok: vocabulary edited while open; the next start re-indexed and كتاب shows buku"
close_app "$WIN"

# 2. A folder the program cannot write, with a stale index.
B="$WORK/readonly"
stage_copy "$B"
printf 'mufrodat.txt 1 0\r\n' >"$B/inex.guard"
chmod -R a-w "$B"
LOCKED="$B"
if touch "$B/probe" 2>/dev/null; then  # root writes through permissions
  rm -f "$B/probe"
  chattr -R +i "$B" 2>/dev/null || { echo "SKIP: cannot make a read-only folder here"; exit 77; }
fi
BEFORE=$(cd "$B" && sha256sum * | sort)
start_app "$B"
WIN=$(wait_window '^Tervolan v2.0$') || fail "the read-only folder did not start"
sleep 0.3
NOTE=$(read_control 'SB.Panels(3)' | cut -f2-)
[[ "$NOTE" == *"tidak dapat ditulis"* ]] || fail "the status bar says: $NOTE"
echo "status: $NOTE"
look_up "$WIN" 'كتاب'
ISIM=$(read_control txtTerjemah_Isim | cut -f2-)
[[ "$ISIM" == *"buku"*"كِتَابٌ"* ]] || fail "كتاب in the read-only folder shows: $ISIM"
import -window root "$OUT/e2e-readonly.png"
close_app "$WIN"
AFTER=$(cd "$B" && sha256sum * | sort)
[ "$BEFORE" = "$AFTER" ] || fail "files in the read-only folder changed"
[ -z "$(ls -A "$B" | grep -v -e tervolan -e '\.txt$' -e '\.guard$')" ] || fail "new files in the read-only folder"
echo "ok: read-only folder started with its index in memory; كتاب shows buku; no file changed"
echo "PASS"
