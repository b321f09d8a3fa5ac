#!/usr/bin/env bash
# End-to-end of the study tools, read through the accessibility bus as a screen reader reads
# them: two results saved from the panes, the Daftar Hafalan window opened, one record
# deleted, one card practised, the list exported for Anki; then a root's list (Ctrl+R).
# Screenshots of the windows go to OUTPUT_DIR.
# Usage: study_e2e.sh STAGE_DIR [OUTPUT_DIR]. Exit 77 (skipped) when a tool is missing.
set -uo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/e2e_common.sh"
STAGE=${1:?stage directory}
OUT=${2:-$(pwd)}
PY=/usr/bin/python3
require_tools Xvfb xdotool xclip setxkbmap xwininfo import dbus-run-session
require_atspi

in_dbus_session "$@"

HERE=$(cd "$(dirname "$0")" && pwd)
e2e_workspace study

for f in tervolan tervolan-cli Dict.txt Abjad.txt mufrodat.txt Akar.txt inex.txt inex.guard; do
  cp "$STAGE/$f" "$WORK/" || fail "no $f in $STAGE"
done
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME/Tervolan" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' >"$XDG_CONFIG_HOME/Tervolan/tervolan.conf"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_xvfb "$WORK"
setxkbmap -layout us,ara || fail "setxkbmap"
"$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
PIDS+=($!)
sleep 0.3
(cd "$WORK" && exec ./tervolan >"$WORK/app.log" 2>&1) &
PIDS+=($!)
WIN=$(wait_window '^Tervolan v2.0$') || fail "no main window"
sleep 0.3

read_control() { "$PY" "$HERE/read_control.py" "$@" | cut -f2-; }
cli() { (cd "$WORK" && ./tervolan-cli "$@"); }
latin() { setxkbmap -layout us,ara; sleep 0.3; }
read -r WIN_W WIN_H < <(xwininfo -id "$WIN" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')

# Looks a word up and saves the first line of the upper pane through the right-click menu.
save_first_line() {
  xdotool windowfocus --sync "$WIN"
  latin
  xdotool mousemove --window "$WIN" 60 70 click 1 key --clearmodifiers ctrl+a
  xdotool type --delay 40 "$1"
  xdotool key Return
  sleep 0.4
  xdotool mousemove --window "$WIN" $((WIN_W / 2)) 115 click 1
  xdotool key ctrl+Home shift+End
  xdotool mousemove --window "$WIN" $((WIN_W / 2)) 115 click 3
  sleep 0.3
  xdotool key i
  sleep 0.3
}

save_first_line perpustakaan
save_first_line sekolah
saved=$(cli hafalan list)
[ "$(printf '%s\n' "$saved" | wc -l)" = 2 ] || fail "two saves gave this list: $saved"
echo "ok: two results saved: $(printf '%s' "$saved" | tr '\n' '|')"

xdotool windowfocus --sync "$WIN" key alt+t
sleep 0.3
xdotool key h
LIST=$(wait_window '^Daftar Hafalan$') || fail "Hapalan opened no Daftar Hafalan window"
sleep 0.5
shown=$(read_control lstHafalan)
[ "$shown" = "$(printf '%s' "$saved" | sed -z 's/\n/\\n/g')" ] ||
  fail "the window shows '$shown', the list holds '$saved'"
echo "ok: Daftar Hafalan shows both records: $(read_control lblJumlah)"
import -window "$LIST" "$OUT/e2e-daftar-hafalan.png"

xdotool windowfocus --sync "$LIST" key alt+h
sleep 0.4
second=$(printf '%s\n' "$saved" | sed -n 2p)
[ "$(read_control lstHafalan)" = "$second" ] || fail "after Hapus: $(read_control lstHafalan)"
[ "$(cli hafalan list)" = "$second" ] || fail "after Hapus the file holds: $(cli hafalan list)"
echo "ok: the first record deleted, in the window and in Hafalan.txt"

xdotool windowfocus --sync "$LIST" key alt+l
PRACTICE=$(wait_window '^Latihan Hafalan$') || fail "no practice window"
sleep 0.4
front=$(read_control lblSisi)
xdotool windowfocus --sync "$PRACTICE" key space
sleep 0.3
back=$(read_control lblJawaban)
want=$(cli hafalan list --json | "$PY" -c 'import json,sys; c=json.loads(sys.stdin.readline()); print(c["arabic"] + "\t" + c["meaning"])')
[ "$front	$back" = "$want" ] || fail "the card shows '$front' / '$back', expected '$want'"
import -window "$PRACTICE" "$OUT/e2e-latihan-hafalan.png"
xdotool key 1
sleep 0.3
summary=$(read_control lblSisi)
case "$summary" in "Latihan selesai: 1 tahu, 0 belum.") ;; *) fail "summary: $summary" ;; esac
grep -q "^2	" "$WORK/Hafalan-latihan.txt" || fail "the card's box was not kept"
echo "ok: one card practised ($front -> $back): $summary"
xdotool key Escape
sleep 0.3

xdotool windowfocus --sync "$LIST" key alt+e
DIALOG=$(wait_window '^Ekspor Daftar Hafalan$') || fail "no export dialog"
sleep 0.5
xdotool windowfocus --sync "$DIALOG" key ctrl+a
xdotool type --delay 20 "$WORK/kartu.txt"
xdotool key Return
for _ in $(seq 60); do [ -s "$WORK/kartu.txt" ] && break; sleep 0.05; done
cmp -s "$WORK/kartu.txt" <(cli hafalan export --format anki) || fail "kartu.txt differs from the CLI export"
echo "ok: exported for Anki: $(tail -1 "$WORK/kartu.txt")"

# The list window closed (Tutup) first: without a window manager it lies over the main one.
xdotool windowfocus --sync "$LIST" key alt+t
sleep 0.3
# A root typed with its letters apart, shown as an ordinary result.
xdotool windowfocus --sync "$WIN"
xdotool mousemove --window "$WIN" 60 70 click 1 key --clearmodifiers ctrl+a
xdotool type --delay 60 "ك ت ب"
xdotool key Return
sleep 0.5
status=$(read_control 'SB.Panels(3)')
case "$status" in
  "Akar "*"ك ت ب"*": "*) ;;
  *) fail "status after typing '$(read_control cmbCari)': $status" ;;
esac
echo "ok: $status"
import -window "$WIN" "$OUT/e2e-akar.png"
