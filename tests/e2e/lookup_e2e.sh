#!/usr/bin/env bash
# End-to-end: looking words up as a user does, in a private copy of the staged folder whose
# path holds spaces, under its own Xvfb with an Arabic keyboard layout loaded.
#  1. Arabic (with and without vowel marks) and Indonesian words typed with xdotool, Enter;
#  2. a pane's text selected (Ctrl+A), copied and saved through the right-click View menu:
#     the clipboard and Hafalan.txt (Windows-1256, CR LF) must hold what
#     `tervolan-cli lookup` gives for the same word;
#  3. a double-click on a word of a pane looks that word up;
#  4. Tool > Hapalan opens the Daftar Hafalan window, whose editor button starts the text
#     editor with the list's full path as one argument;
#  5. a screenshot of a lookup with both panes filled.
# Usage: lookup_e2e.sh STAGE_DIR [OUTPUT_DIR]. Exit 77 (skipped) when a tool is missing.
set -uo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/e2e_common.sh"
STAGE=${1:?stage directory}
OUT=${2:-$(pwd)}
require_tools Xvfb xdotool xclip setxkbmap xwininfo import
PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3

WORK=$(mktemp -d "/tmp/tervolan lookup e2e.XXXXXX")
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
  [ -n "${DISPLAY:-}" ] && import -window root "$OUT/e2e-lookup-failure.png" 2>/dev/null
  exit 1
}

for f in tervolan tervolan-cli Dict.txt Abjad.txt mufrodat.txt inex.txt inex.guard; do
  cp "$STAGE/$f" "$WORK/" || fail "no $f in $STAGE"
done
export XDG_CONFIG_HOME="$WORK/config"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME/Tervolan" "$XDG_RUNTIME_DIR" "$WORK/bin"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' >"$XDG_CONFIG_HOME/Tervolan/tervolan.conf"
export QT_QPA_PLATFORM=xcb

# A stand-in text editor that writes down its arguments, one a line, then the count.
cat >"$WORK/bin/mousepad" <<'EOF'
#!/bin/sh
for a in "$@"; do printf '%s\n' "$a"; done >"$EDITOR_RECORD.tmp"
echo "$#" >>"$EDITOR_RECORD.tmp"
mv "$EDITOR_RECORD.tmp" "$EDITOR_RECORD"
EOF
chmod +x "$WORK/bin/mousepad"
export EDITOR_RECORD="$WORK/editor-args.txt"
export PATH="$WORK/bin:$PATH"

start_xvfb "$WORK"
# With an Arabic group loaded, xdotool finds the Arabic letters on the keyboard.
setxkbmap -layout us,ara || fail "setxkbmap"

(cd "$WORK" && exec ./tervolan >"$WORK/app.log" 2>&1) &
APP_PID=$!
WIN=$(wait_window '^Tervolan v2.0$') || fail "no main window"
sleep 0.3

# What the engine gives for a word: the verb or non-verb pane text (CR LF lines).
cli_pane() {
  (cd "$WORK" && ./tervolan-cli lookup --json "$1" 2>/dev/null) |
    "$PY" -c 'import json,sys; print(json.loads(sys.stdin.readline())[sys.argv[1]], end="")' "$2"
}
cli_status() {
  (cd "$WORK" && ./tervolan-cli lookup --json "$1" 2>/dev/null) |
    "$PY" -c 'import json,sys; print(json.loads(sys.stdin.readline())["status"])'
}

# Points inside the panes, from the window's size (panes under the search box, the
# non-verb pane above the status bar).
read -r WIN_W WIN_H < <(xwininfo -id "$WIN" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
FIIL_X=$((WIN_W / 2)); FIIL_Y=$((WIN_H / 3))
# The first result line: the verb pane starts 1020 twips (68 px) below the menu bar.
FIRST_LINE_Y=115
ISIM_X=$((WIN_W / 2)); ISIM_Y=$((WIN_H - 50))

look_up() {
  xdotool windowfocus --sync "$WIN"
  latin
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 40 "$1"
  xdotool key Return
  sleep 0.4
}

focus_box() {
  xdotool mousemove --window "$WIN" 60 70 click 1
  sleep 0.1
}

# Selects all of a pane's text and runs a View menu item from its right-click menu.
pane_command() {
  local x=$1 y=$2 key=$3
  latin
  xdotool mousemove --window "$WIN" "$x" "$y" click 1
  sleep 0.1
  xdotool key ctrl+a
  xdotool mousemove --window "$WIN" "$x" "$y" click 3
  sleep 0.3
  xdotool key "$key"
  sleep 0.3
}

# Typing Arabic can leave the keyboard in its Arabic group; shortcuts and menu letters are
# pressed in the Latin one, once the program has taken in the keymap change.
latin() { setxkbmap -layout us,ara; sleep 0.3; }

clipboard() { xclip -o -selection clipboard 2>/dev/null; }
# The clipboard once the program has replaced the sentinel put there before (3 s at most).
new_clipboard() {
  local text
  for _ in $(seq 60); do
    text=$(clipboard; echo x)
    [ "$text" != "sentinelx" ] && break
    sleep 0.05
  done
  printf '%s' "${text%x}"
}

# Copies a pane's whole text and saves it to the list; checks the copy against the CLI.
check_pane() {
  local word=$1 pane=$2 x=$3 y=$4 text=$5
  printf 'sentinel' | xclip -selection clipboard
  pane_command "$x" "$y" s
  local want got
  want=$(printf '%s' "$text" | tr -d '\r'; echo x); want=${want%x}
  got=$(new_clipboard; echo x); got=${got%x}
  [ "$got" = "$want" ] || fail "$word: copied $pane text differs:
--- got
$got
--- tervolan-cli
$want"
  pane_command "$x" "$y" i
  printf '%s' "$text" >>"$WORK/expected-hafalan.txt"
}

WORDS=("كتب" "كَتَبَ" "مدرسة" "أطعم" "makan" "sekolah")
: >"$WORK/expected-hafalan.txt"
for word in "${WORDS[@]}"; do
  focus_box
  look_up "$word"
  fiil=$(cli_pane "$word" fiil; echo x); fiil=${fiil%x}
  isim=$(cli_pane "$word" isim; echo x); isim=${isim%x}
  # A single-pane view shows that pane at full height, so the upper point lies inside it.
  if [ -n "$fiil" ] && [ -n "$isim" ]; then
    check_pane "$word" verb "$FIIL_X" "$FIIL_Y" "$fiil"
    check_pane "$word" non-verb "$ISIM_X" "$ISIM_Y" "$isim"
  elif [ -n "$fiil" ]; then
    check_pane "$word" verb "$FIIL_X" "$FIIL_Y" "$fiil"
  else
    check_pane "$word" non-verb "$FIIL_X" "$FIIL_Y" "$isim"
  fi
  echo "ok: $word -> $(cli_status "$word") (panes copied and saved)"
done

# Hafalan.txt: Windows-1256 with CR LF, one record per save, byte for byte.
"$PY" - "$WORK/expected-hafalan.txt" "$WORK/Hafalan.txt" <<'EOF' || fail "Hafalan.txt differs"
import sys
want = open(sys.argv[1], encoding="utf-8", newline="").read().encode("cp1256")
got = open(sys.argv[2], "rb").read()
if got != want:
    print("got :", got[:200]); print("want:", want[:200]); sys.exit(1)
lines = got.count(b"\r\n")
print(f"ok: Hafalan.txt holds {lines} lines in Windows-1256 with CR LF, as the CLI gives")
EOF

# A double-click on the Arabic word at the right end of the first verb line of "makan"
# ("makan; memakan  =  أَكَلَ – يَأْكُلُ") looks that word up.
focus_box
look_up "makan"
latin
xdotool mousemove --window "$WIN" $((WIN_W - 35)) "$FIRST_LINE_Y" click --repeat 2 --delay 80 1
sleep 0.5
printf 'sentinel' | xclip -selection clipboard
xdotool mousemove --window "$WIN" 60 70 click 1
sleep 0.1
xdotool key ctrl+a ctrl+c
box=$(new_clipboard)
[ "$box" = "أَكَلَ" ] || fail "double-click put '$box' into the search box, expected أَكَلَ"
fiil=$(cli_pane "أَكَلَ" fiil; echo x); fiil=${fiil%x}
printf 'sentinel' | xclip -selection clipboard
pane_command "$FIIL_X" "$FIIL_Y" s
want=$(printf '%s' "$fiil" | tr -d '\r'; echo x); want=${want%x}
got=$(new_clipboard; echo x); got=${got%x}
[ "$got" = "$want" ] || fail "after the double-click the verb pane holds: $got"
echo "ok: a double-click on أَكَلَ looked it up ($(cli_status "أَكَلَ"))"

# Tool > Hapalan opens the Daftar Hafalan window; its editor button gives the editor the
# list's full path, spaces and all, as one argument.
latin
xdotool windowfocus --sync "$WIN" key alt+t
sleep 0.3
xdotool key h
LIST=$(wait_window '^Daftar Hafalan$') || fail "Hapalan opened no Daftar Hafalan window"
xdotool windowfocus --sync "$LIST" key alt+d
for _ in $(seq 100); do [ -s "$EDITOR_RECORD" ] && break; sleep 0.05; done
if command -v xdg-open >/dev/null; then
  echo "info: xdg-open is installed; the desktop chose the editor, argument check skipped"
else
  [ -s "$EDITOR_RECORD" ] || fail "no editor was started for Hapalan"
  want=$(printf '%s\n1' "$WORK/Hafalan.txt")
  [ "$(cat "$EDITOR_RECORD")" = "$want" ] || fail "editor arguments: $(cat "$EDITOR_RECORD")"
  echo "ok: the list's editor button started the editor with \"$WORK/Hafalan.txt\" as its one argument"
fi

# Both panes filled, for the record.
focus_box
look_up "كتب"
import -window root "$OUT/e2e-lookup.png"
echo "screenshot: $OUT/e2e-lookup.png"
echo "PASS"
