#!/usr/bin/env bash
# End-to-end for the Debian package: cpack builds it, lintian (when installed) reports no
# error, dpkg-deb -x unpacks it into a temporary root made read-only, and an ordinary user
# (nobody, when this runs as root) with a fresh home starts the installed program under Xvfb:
#  1. the main window comes up, without the rebuild message;
#  2. a lookup fills both panes with what the installed tervolan-cli gives;
#  3. "Simpan" appends to Hafalan.txt in ~/.local/share/tervolan;
#  4. F1 opens the help, whose writable state lands in ~/.cache/tervolan;
#  5. a second start hands over to the first and ends;
#  6. nothing under the installed root changed.
# Usage: package_e2e.sh BUILD_DIR [OUTPUT_DIR]. Exit 77 (skipped) when a tool is missing.
set -uo pipefail
# shellcheck source=/dev/null
source "$(dirname "$0")/e2e_common.sh"
BUILD=$(cd "${1:?build directory}" && pwd)
OUT=${2:-$(pwd)}
require_tools Xvfb xdotool xclip xwininfo cpack dpkg-deb
PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3
USER_ID=$(id -u)
if [ "$USER_ID" -eq 0 ]; then
  # Root reads and writes through permissions; the program must run as someone who cannot.
  require_tools setpriv
  USER_ID=65534
fi

WORK=$(mktemp -d /tmp/tervolan-package-e2e.XXXXXX)
chmod 755 "$WORK"
ROOT="$WORK/root"
HOME_DIR="$WORK/home"
APP_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  stop_xvfb
  chmod -R u+w "$WORK" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$WORK/app.log" ] && { echo "--- program output:"; tail -20 "$WORK/app.log"; }
  [ -n "${DISPLAY:-}" ] && import -window root "$OUT/e2e-package-failure.png" 2>/dev/null
  exit 1
}

# The package, built from this build tree into a folder of the test's own.
cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/pkg" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log"; fail "cpack"; }
DEB=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$WORK/cpack.log")
[ -f "$DEB" ] || fail "cpack made no .deb"
echo "ok: $(basename "$DEB"), $(stat -c %s "$DEB") bytes"
if command -v lintian >/dev/null; then
  lintian "$DEB" >"$WORK/lintian.log" 2>&1
  grep -v 'running with root privileges' "$WORK/lintian.log"
  grep -q '^E:' "$WORK/lintian.log" && fail "lintian reports errors"
  echo "ok: lintian reports no error"
else
  echo "info: lintian is not installed; package not linted"
fi

mkdir -p "$ROOT" "$HOME_DIR/.config/Tervolan" "$WORK/runtime"
dpkg-deb -x "$DEB" "$ROOT" || fail "dpkg-deb -x"
chmod -R a-w "$ROOT"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' >"$HOME_DIR/.config/Tervolan/tervolan.conf"
chown -R "$USER_ID:$USER_ID" "$HOME_DIR" "$WORK/runtime"
chmod 700 "$WORK/runtime"
snapshot() { (cd "$ROOT" && find . -printf '%p %s %m %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }
snapshot >"$WORK/root-before"

start_xvfb "$WORK"
# The user's environment: nothing of this one's but the display.
as_user() {
  local env=(env -i "HOME=$HOME_DIR" "PATH=/usr/bin:/bin" "DISPLAY=$DISPLAY" "LANG=C.UTF-8"
    "XDG_RUNTIME_DIR=$WORK/runtime" QT_QPA_PLATFORM=xcb)
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid="$USER_ID" --regid="$USER_ID" --clear-groups "${env[@]}" "$@"
  else
    "${env[@]}" "$@"
  fi
}
BIN="$ROOT/usr/bin"
DATA_HOME="$HOME_DIR/.local/share/tervolan"
CACHE_HOME="$HOME_DIR/.cache/tervolan"

as_user "$BIN/tervolan" >"$WORK/app.log" 2>&1 &
APP_PID=$!
WIN=$(wait_window '^Tervolan v2.0$' 20000) || fail "no main window"
xdotool search --onlyvisible --name '^Selesai$' >/dev/null 2>&1 && fail "the rebuild message came up"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"
echo "ok: the installed program opened its window without rebuilding the index"
if command -v xprop >/dev/null; then
  # On X11 the desktop ties the window to its menu entry through the window class.
  entry="$ROOT/usr/share/applications/org.tervolan.Tervolan.desktop"
  wmclass=$(sed -n 's/^StartupWMClass=//p' "$entry")
  [[ "$(xprop -id "$WIN" WM_CLASS)" == *"\"$wmclass\""* ]] ||
    fail "window class $(xprop -id "$WIN" WM_CLASS) is not the menu entry's $wmclass"
  echo "ok: the window's class is the menu entry's StartupWMClass ($wmclass)"
fi

cli_pane() {
  as_user "$BIN/tervolan-cli" lookup --json "$1" 2>/dev/null |
    "$PY" -c 'import json,sys; print(json.loads(sys.stdin.readline())[sys.argv[1]], end="")' "$2"
}
status=$(as_user "$BIN/tervolan-cli" lookup كتب 2>&1 | tail -1)
[[ "$status" == *mufrodat* ]] || fail "tervolan-cli lookup answered: $status"
echo "ok: the installed tervolan-cli answers: $status"

read -r WIN_W WIN_H < <(xwininfo -id "$WIN" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
# Selects a pane's text and runs an item of its right-click View menu (s Salin, i Simpan).
pane_command() {
  xdotool mousemove --window "$WIN" "$1" "$2" click 1
  sleep 0.1
  xdotool key ctrl+a
  xdotool mousemove --window "$WIN" "$1" "$2" click 3
  sleep 0.3
  xdotool key "$3"
  sleep 0.3
}
copied_pane() {
  printf 'sentinel' | xclip -selection clipboard
  pane_command "$1" "$2" s
  local text
  for _ in $(seq 60); do
    text=$(clipboard; echo x)
    [ "$text" != "sentinelx" ] && break
    sleep 0.05
  done
  printf '%s' "${text%x}"
}

printf 'كتب' | xclip -selection clipboard
xdotool mousemove --window "$WIN" 60 70 click 1
xdotool key ctrl+a ctrl+v Return
sleep 0.6
: >"$WORK/expected-hafalan.txt"
for pane in fiil isim; do
  if [ "$pane" = fiil ]; then x=$((WIN_W / 2)) y=$((WIN_H / 3)); else x=$((WIN_W / 2)) y=$((WIN_H - 50)); fi
  want=$(cli_pane كتب "$pane"; echo x); want=${want%x}
  [ -n "$want" ] || fail "tervolan-cli gives an empty $pane pane for كتب"
  got=$(copied_pane "$x" "$y"; echo x); got=${got%x}
  # The clipboard holds LF line ends; "x" keeps the final one through $(...).
  plain=$(printf '%s' "$want" | tr -d '\r'; echo x); plain=${plain%x}
  [ "$got" = "$plain" ] || fail "the $pane pane shows:
$got
--- tervolan-cli gives:
$want"
  pane_command "$x" "$y" i
  printf '%s' "$want" >>"$WORK/expected-hafalan.txt"
done
echo "ok: كتب filled both panes as tervolan-cli does"
command -v import >/dev/null && import -window root "$OUT/e2e-package.png" &&
  echo "screenshot: $OUT/e2e-package.png"

"$PY" - "$WORK/expected-hafalan.txt" "$DATA_HOME/Hafalan.txt" <<'EOF' || fail "Hafalan.txt"
import sys
want = open(sys.argv[1], encoding="utf-8", newline="").read().encode("cp1256")
try:
    got = open(sys.argv[2], "rb").read()
except OSError as e:
    sys.exit(f"not written: {e}")
if got != want:
    sys.exit(f"holds {got[:120]!r}, expected {want[:120]!r}")
lines = got.count(b"\r\n")
print(f"ok: Simpan appended {lines} lines to ~/.local/share/tervolan/Hafalan.txt")
EOF

xdotool windowfocus --sync "$WIN" key F1
wait_window '^Bantuan Tervolan' 10000 >/dev/null || fail "F1 opened no help window"
for _ in $(seq 100); do [ -d "$CACHE_HOME/help/.Tervo" ] && break; sleep 0.1; done
[ -f "$CACHE_HOME/help/Tervo.qhc" ] || fail "the help keeps no collection in ~/.cache/tervolan/help"
[ -d "$CACHE_HOME/help/.Tervo" ] || fail "the help's search index is not in ~/.cache/tervolan/help"
echo "ok: the help opened; its collection and search index are in ~/.cache/tervolan/help"

start=$(now_ms)
as_user timeout 20 "$BIN/tervolan" >"$WORK/second.log" 2>&1
code=$?
((code == 0)) || fail "the second start ended with $code: $(cat "$WORK/second.log")"
kill -0 "$APP_PID" 2>/dev/null || fail "the first instance ended"
windows=$(xdotool search --onlyvisible --name '^Tervolan v2.0$' | wc -l)
((windows == 1)) || fail "$windows main windows after the second start"
echo "ok: a second start handed over and ended after $(($(now_ms) - start)) ms"

kill "$APP_PID" 2>/dev/null
wait "$APP_PID" 2>/dev/null
APP_PID=""
snapshot >"$WORK/root-after"
diff "$WORK/root-before" "$WORK/root-after" >"$WORK/root.diff" ||
  { head -20 "$WORK/root.diff"; fail "files under the installed root changed"; }
echo "ok: nothing under the installed root was written"
echo "the user's files:"
(cd "$HOME_DIR" && find .local .cache -type f 2>/dev/null | sort | sed 's/^/  ~\//')
echo PASS
