#!/usr/bin/env bash
# End-to-end faults, one table row each: the row sets up a fault, drives the real program or
# the CLI, and checks what the user is told and what is left on disk.
#  - each data file empty, cut inside a record, binary garbage, a 10 MB line, unreadable:
#    the CLI and the program either work or name the file; never a crash or a hang, and the
#    shipped files are left as they were;
#  - the data folder read-only; the settings files garbage, binary, or a directory;
#  - Hafalan.txt on a full disk and in a read-only folder: a warning naming the file and the
#    reason, earlier records kept byte for byte;
#  - SIGKILL at random moments of a 110,000-record rebuild: inex.txt is the old or the new
#    file, whole, and the next start works;
#  - two copies started at the same instant: one window.
#  - the clipboard holding 10 MB, an image, or text changing a hundred times a second: the
#    running copy keeps answering, and its CPU use settles afterwards.
# ROWS_REGEX picks groups of rows: data folder settings hafalan twice kill clipboard.
# Programs run as an ordinary user (nobody when started as root: root reads through
# permissions). Usage: faults_e2e.sh STAGE_DIR [ROWS_REGEX]. Exit 77 when a tool is missing.
set -uo pipefail
[ -n "${TRACE:-}" ] && set -x
# shellcheck source=/dev/null
source "$(dirname "$0")/e2e_common.sh"
STAGE=${1:?stage directory}
ONLY=${2:-.}
require_tools Xvfb xdotool xclip setpriv timeout sha256sum
PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3

WORK=$(mktemp -d /tmp/tervolan-faults.XXXXXX)
chmod 755 "$WORK"
XVFB_PID=""
APP_PIDS=()
cleanup() {
  for p in "${APP_PIDS[@]}"; do kill -9 "$p" 2>/dev/null; done
  stop_xvfb
  chmod -R u+rwX "$WORK" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
FAILED=0
fail() {
  echo "FAIL: $*"
  FAILED=$((FAILED + 1))
}
ok() { echo "ok: $*"; }

RUN_AS=()
if [ "$(id -u)" -eq 0 ]; then
  USER_ID=$(id -u nobody) GROUP_ID=$(id -g nobody)
  RUN_AS=(setpriv --reuid="$USER_ID" --regid="$GROUP_ID" --clear-groups --)
  give() { chown -R "$USER_ID:$GROUP_ID" "$@"; }
else
  give() { :; }
fi
as_user() { "${RUN_AS[@]}" "$@"; }

# The user's own settings and runtime folders; the tips stay off.
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime" HOME="$WORK/home"
mkdir -p "$XDG_CONFIG_HOME/Tervolan" "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
default_settings() {
  rm -rf "$XDG_CONFIG_HOME/Tervolan"
  mkdir -p "$XDG_CONFIG_HOME/Tervolan"
  printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' >"$XDG_CONFIG_HOME/Tervolan/tervolan.conf"
  give "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$HOME"
}
default_settings
export QT_QPA_PLATFORM=xcb

# The pristine folder every row copies: programs, data files and a fresh index.
GOOD="$WORK/good"
mkdir -p "$GOOD"
cp "$STAGE"/*.txt "$GOOD/"
for f in tervolan tervolan-cli inex.guard; do
  [ -e "$STAGE/$f" ] && cp "$STAGE/$f" "$GOOD/"
done
rm -f "$GOOD/Hafalan.txt"
[ -x "$GOOD/tervolan" ] && [ -x "$GOOD/tervolan-cli" ] || { echo "FAIL: no programs in $STAGE"; exit 1; }
give "$GOOD"
as_user "$GOOD/tervolan-cli" reindex --data "$GOOD" >/dev/null || { echo "FAIL: reindex"; exit 1; }

# Logs go beside each row's folder (ROW.app.log), never into it: its listing is checked.
new_dir() {
  local d
  d=$(mktemp -d "$WORK/row.XXXXXX")
  chmod 755 "$d"
  # Hard links would share the fault with the pristine copy: data files are copied.
  cp -p "$GOOD"/*.txt "$GOOD"/inex.guard "$d/"
  ln "$GOOD/tervolan" "$d/tervolan"
  ln "$GOOD/tervolan-cli" "$d/tervolan-cli"
  give "$d"
  echo "$d"
}

# What a crash or a sanitizer report looks like in a log or an exit code.
crashed() {
  local rc=$1 log=$2
  ((rc >= 128)) || grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|terminate called' "$log"
}

shipped_sums() { (cd "$1" && sha256sum mufrodat.txt Dict.txt Abjad.txt Akar.txt 2>/dev/null); }

# ---- the data file faults -------------------------------------------------------------
make_fault() {
  local file=$1 fault=$2
  case $fault in
    empty) : >"$file" ;;
    cut) # the first half: ends inside a record (or inside a line)
      head -c $(($(stat -c %s "$file") / 2 + 7)) "$file" >"$file.new" && mv "$file.new" "$file" ;;
    garbage)
      "$PY" -c 'import random,sys; r=random.Random(14); sys.stdout.buffer.write(bytes(r.randrange(256) for _ in range(65536)))' >"$file" ;;
    longline) # one 10 MB line in front of the rest
      { head -c 10485760 /dev/zero | tr '\0' 'x'; printf '\r\n'; cat "$file"; } >"$file.new" &&
        mv "$file.new" "$file" ;;
    unreadable) chmod 000 "$file" ;;
  esac
}

# Runs the CLI on a broken folder: it looks a word up or names the broken file.
cli_row() {
  local dir=$1 name=$2 what=$3 rc
  as_user timeout 120 "$dir/tervolan-cli" lookup --data "$dir" --json makan \
    >"$dir.cli.out" 2>"$dir.cli.err"
  rc=$?
  if crashed "$rc" "$dir.cli.err"; then
    fail "$what: the CLI crashed ($rc): $(head -3 "$dir.cli.err")"
  elif ((rc == 124)); then
    fail "$what: the CLI hung"
  elif ((rc == 0)) && grep -q '"status"' "$dir.cli.out"; then
    ok "$what: CLI works"
  elif ((rc == 2)) && grep -q "$name" "$dir.cli.err"; then
    ok "$what: CLI says $(head -1 "$dir.cli.err" | sed "s|$dir/||")"
  else
    fail "$what: CLI ended $rc without naming $name: $(head -3 "$dir.cli.err")"
  fi
}

wait_exit() {
  local pid=$1 timeout_ms=$2 start
  start=$(now_ms)
  while kill -0 "$pid" 2>/dev/null; do
    (($(now_ms) - start > timeout_ms)) && return 1
    sleep 0.05
  done
}

# Starts the program in dir and waits for what it shows first. Sets APP_PID and SHOWN to
# window, error (the start-up message box), rebuilt, exited or nothing.
start_program() {
  local dir=$1 start id
  (cd "$dir" && exec "${RUN_AS[@]}" ./tervolan >"$dir.app.log" 2>&1) &
  APP_PID=$!
  APP_PIDS+=("$APP_PID")
  start=$(now_ms)
  SHOWN=nothing
  while (($(now_ms) - start < 60000)); do
    for pair in 'window:^Tervolan v2.0$' 'error:^Nuravel$' 'rebuilt:^Selesai$'; do
      id=$(xdotool search --onlyvisible --name "${pair#*:}" 2>/dev/null | head -1)
      if [ -n "$id" ]; then
        SHOWN=${pair%%:*} SHOWN_ID=$id
        return
      fi
    done
    # Settings that cannot be read turn the tip of the day back on: it comes first.
    id=$(xdotool search --onlyvisible --name '^Tip of the Day$' 2>/dev/null | head -1)
    [ -n "$id" ] && xdotool windowfocus --sync "$id" key Escape 2>/dev/null
    kill -0 "$APP_PID" 2>/dev/null || { SHOWN=exited; return; }
    sleep 0.05
  done
}

# The text of the start-up message box: the program writes it to standard error as well.
box_text() {
  sleep 0.2
  cat "$1.app.log"
}

# Stops the program and returns its exit code (a window is closed by a signal: 143).
stop_program() {
  local rc
  if [ "$SHOWN" = error ] || [ "$SHOWN" = rebuilt ]; then
    xdotool windowfocus --sync "$SHOWN_ID" key Return 2>/dev/null
  else
    kill -TERM "$APP_PID" 2>/dev/null
  fi
  wait_exit "$APP_PID" 30000 || kill -KILL "$APP_PID" 2>/dev/null
  wait "$APP_PID"
  rc=$?
  return $rc
}

program_row() {
  local dir=$1 name=$2 what=$3 text rc
  start_program "$dir"
  case $SHOWN in
    window) ok "$what: the program starts" ;;
    rebuilt) ok "$what: the program rebuilt the index" ;;
    error)
      text=$(box_text "$dir")
      # The file may be named as the one at fault or in the reason.
      if grep -q "$name" <<<"$text"; then
        ok "$what: the program says $(grep -o 'Masalah: .*' <<<"$text")"
      else
        fail "$what: the start-up message does not name $name: $text"
      fi ;;
    *) fail "$what: the program showed nothing ($SHOWN): $(head -3 "$dir.app.log")" ;;
  esac
  stop_program
  rc=$?
  if crashed "$rc" "$dir.app.log" && ((rc != 143)); then
    fail "$what: the program crashed ($rc): $(grep -m3 -E 'ERROR|runtime error|terminate' "$dir.app.log")"
  elif grep -qE 'ERROR: AddressSanitizer|runtime error:' "$dir.app.log"; then
    fail "$what: sanitizer report: $(grep -m3 -E 'ERROR|runtime error' "$dir.app.log")"
  fi
}

start_xvfb "$WORK"

if [[ "data" =~ $ONLY ]]; then
  DATA_FILES="mufrodat.txt inex.txt Abjad.txt Dict.txt"
  [ -e "$GOOD/Akar.txt" ] && DATA_FILES+=" Akar.txt"
  for name in ${FILES:-$DATA_FILES}; do
    for fault in ${FAULTS:-empty cut garbage longline unreadable}; do
      dir=$(new_dir)
      make_fault "$dir/$name" "$fault"
      before=$(shipped_sums "$dir")
      cli_row "$dir" "$name" "$name $fault"
      program_row "$dir" "$name" "$name $fault"
      [ "$(shipped_sums "$dir")" = "$before" ] || fail "$name $fault: a shipped file was changed"
      default_settings
    done
  done
fi

if [[ "folder" =~ $ONLY ]]; then
  # A read-only folder: the CLI's rebuild is refused naming inex.txt, lookups still work,
  # and the program starts without writing anything.
  dir=$(new_dir)
  rm -f "$dir/inex.txt"
  chmod 555 "$dir"
  # The folder and what is in it; its parent holds the logs.
  listing() { (cd "$1" && ls -la --time-style=+%s | grep -v ' \.\.$'); }
  before=$(listing "$dir")
  cli_row "$dir" inex.txt "read-only folder, no index"
  as_user "$dir/tervolan-cli" reindex --data "$dir" >/dev/null 2>"$dir/../reindex.err"
  rc=$?
  if ((rc == 2)) && grep -q inex.txt "$dir/../reindex.err"; then
    ok "read-only folder: reindex says $(head -1 "$dir/../reindex.err" | sed "s|$dir/||")"
  else
    fail "read-only folder: reindex ended $rc: $(head -2 "$dir/../reindex.err")"
  fi
  program_row "$dir" inex.txt "read-only folder, no index"
  after=$(listing "$dir")
  [ "$after" = "$before" ] || fail "read-only folder was changed: $(diff <(echo "$before") <(echo "$after"))"
  chmod 755 "$dir"
  default_settings
fi

if [[ "settings" =~ $ONLY ]]; then
  for fault in garbage binary directory; do
    dir=$(new_dir)
    for conf in tervolan.conf frmMain.conf; do
      f="$XDG_CONFIG_HOME/Tervolan/$conf"
      rm -f "$f"
      case $fault in
        garbage) printf '[[[Options\n=\nShow%%20Tips=\x27\n@Variant(\\0\\0\\0\\x7f\\0)\nSize=abc\n[HurufArab]\nUkuranHurufArab=1e999\n' >"$f" ;;
        binary) "$PY" -c 'import random,sys; r=random.Random(7); sys.stdout.buffer.write(bytes(r.randrange(256) for _ in range(8192)))' >"$f" ;;
        directory) mkdir -p "$f" ;;
      esac
    done
    give "$XDG_CONFIG_HOME"
    program_row "$dir" none "settings $fault"
    [ "$SHOWN" = window ] || fail "settings $fault: no working start ($SHOWN)"
    default_settings
  done
fi

# Looks a Latin word up and saves the verb pane's text to the list through the pane's
# right-click menu, as a user does.
save_to_list() {
  local win=$1 w h
  read -r w h < <(xwininfo -id "$win" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
  xdotool windowfocus --sync "$win" key ctrl+a
  xdotool type --delay 30 makan
  xdotool key Return
  sleep 1
  xdotool mousemove --window "$win" $((w / 2)) $((h / 3)) click 1
  sleep 0.2
  xdotool key ctrl+a
  xdotool mousemove --window "$win" $((w / 2)) $((h / 3)) click 3
  sleep 0.5
  xdotool key i
}

# The list's entry in the folder and its bytes (not through a link: /dev/full never ends).
list_state() {
  (cd "$1" && { ls -la --time-style=+%s | grep ' Hafalan\.txt'; [ -L Hafalan.txt ] ||
    cat Hafalan.txt 2>/dev/null; }) | sha256sum
}

# Each row: how Hafalan.txt and its folder are broken, and the reason the warning must give.
hafalan_row() {
  local what=$1 reason=$2 dir=$3 before box
  before=$(list_state "$dir")
  start_program "$dir"
  if [ "$SHOWN" != window ]; then
    fail "$what: no working start ($SHOWN): $(head -3 "$dir.app.log")"
    stop_program
    return
  fi
  save_to_list "$SHOWN_ID"
  box=$(wait_window '^Kosakata$' 20000) || fail "$what: no warning after the save"
  if grep -q "Hafalan.txt" "$dir.app.log" && grep -q "$reason" "$dir.app.log"; then
    ok "$what: warned $(grep -m1 -A1 'Hafalan.txt' "$dir.app.log" | tail -1)"
  else
    fail "$what: the warning does not name Hafalan.txt and \"$reason\": $(head -5 "$dir.app.log")"
  fi
  [ -n "$box" ] && xdotool windowfocus --sync "$box" key Return 2>/dev/null
  sleep 0.3
  xdotool search --onlyvisible --name '^Tervolan v2.0$' >/dev/null 2>&1 ||
    fail "$what: the window is gone after the warning"
  stop_program
  [ "$(list_state "$dir")" = "$before" ] ||
    fail "$what: Hafalan.txt changed"
}

if [[ "hafalan" =~ $ONLY ]]; then
  EARLIER=$(printf 'buku  =  \xdf\xca\xc7\xc8\r\nrumah  =  \xc8\xed\xca\r\n')
  dir=$(new_dir)
  ln -s /dev/full "$dir/Hafalan.txt"
  hafalan_row "Hafalan.txt on a full disk" "No space left on device" "$dir"
  [ "$(readlink "$dir/Hafalan.txt")" = /dev/full ] || fail "full disk: Hafalan.txt was replaced"

  dir=$(new_dir)
  printf '%s' "$EARLIER" >"$dir/Hafalan.txt"
  give "$dir"
  chmod 444 "$dir/Hafalan.txt"
  chmod 555 "$dir"
  hafalan_row "Hafalan.txt read-only in a read-only folder" "Permission denied" "$dir"
  [ "$(cat "$dir/Hafalan.txt")" = "$EARLIER" ] || fail "read-only: earlier records changed"
  chmod 755 "$dir"

  dir=$(new_dir)
  chmod 555 "$dir"
  hafalan_row "no Hafalan.txt in a read-only folder" "Permission denied" "$dir"
  [ ! -e "$dir/Hafalan.txt" ] || fail "read-only folder: Hafalan.txt appeared"
  chmod 755 "$dir"
  default_settings
fi

if [[ "twice" =~ $ONLY ]]; then
  dir=$(new_dir)
  for i in $(seq 10); do
    pids=()
    for _ in 1 2; do
      (cd "$dir" && exec "${RUN_AS[@]}" ./tervolan >>"$dir.app.log" 2>&1) &
      pids+=($!)
    done
    APP_PIDS+=("${pids[@]}")
    wait_window '^Tervolan v2.0$' 60000 >/dev/null || fail "two copies, run $i: no window"
    # Whichever copy lost hands over to the first and ends.
    sleep 3
    windows=$(xdotool search --onlyvisible --name '^Tervolan v2.0$' 2>/dev/null | wc -l)
    alive=0
    for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && alive=$((alive + 1)); done
    [ "$windows" -eq 1 ] && [ "$alive" -eq 1 ] ||
      fail "two copies, run $i: $windows windows, $alive copies running"
    for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null; done
    for p in "${pids[@]}"; do wait_exit "$p" 20000; wait "$p" 2>/dev/null; done
  done
  grep -qE 'ERROR: AddressSanitizer|runtime error:' "$dir.app.log" &&
    fail "two copies: sanitizer report: $(grep -m3 -E 'ERROR|runtime error' "$dir.app.log")"
  ok "two copies started at once, 10 times: one window each time"
fi

if [[ "kill" =~ $ONLY ]]; then
  # A vocabulary of 110,000 records with one form each; the old index is of an older
  # vocabulary, so the old and the new inex.txt differ.
  dir=$(new_dir)
  "$PY" - "$dir" <<'EOF'
import random, sys
r = random.Random(110)
letters = [chr(c) for c in range(0x0628, 0x063B)] + [chr(c) for c in range(0x0641, 0x064B)]
def vocabulary(n):
    out = []
    for i in range(n):
        word = "".join(r.choice(letters) for _ in range(r.randint(3, 6)))
        if i == 109999:
            word = "\u0638\u0636\u0638\u0636"  # no affix rule touches it
        out.append('%d,"arti %d","%s","%s"\r\n' % (i % 2, i, word, word))
    return "".join(out).encode("cp1256")
open(sys.argv[1] + "/mufrodat.txt", "wb").write(vocabulary(100000))
new = vocabulary(110000)
open(sys.argv[1] + "/new-mufrodat.txt", "wb").write(new)
# A word only the new vocabulary has, and the meaning a lookup of it must show.
last = new.decode("cp1256").split("\r\n")[109999].split(",")
open(sys.argv[1] + "/../probe.txt", "w").write(last[3].strip('"') + "\n" + last[1].strip('"') + "\n")
EOF
  give "$dir"
  as_user "$dir/tervolan-cli" reindex --data "$dir" >/dev/null || fail "kill: first reindex"
  cp "$dir/new-mufrodat.txt" "$dir/mufrodat.txt"
  old=$(sha256sum <"$dir/inex.txt") old_guard=$(sha256sum <"$dir/inex.guard")
  cp -p "$dir/inex.txt" "$dir/../old-inex.txt"
  cp -p "$dir/inex.guard" "$dir/../old-inex.guard"
  start=$(now_ms)
  as_user "$dir/tervolan-cli" reindex --data "$dir" >/dev/null || fail "kill: timing reindex"
  took=$(($(now_ms) - start))
  new=$(sha256sum <"$dir/inex.txt")
  [ "$old" != "$new" ] || fail "kill: the two indexes do not differ"
  olds=0 news=0
  for i in $(seq 20); do
    cp -p "$dir/../old-inex.txt" "$dir/inex.txt"
    cp -p "$dir/../old-inex.guard" "$dir/inex.guard"
    "${RUN_AS[@]}" "$dir/tervolan-cli" reindex --data "$dir" >/dev/null 2>&1 &
    pid=$!
    sleep "$("$PY" -c "import random; print(random.uniform(0, $took / 1000 * 1.1))")"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    now=$(sha256sum <"$dir/inex.txt")
    if [ "$now" = "$old" ]; then
      olds=$((olds + 1))
      # The old index with the new guard would be read as if it fitted the new vocabulary.
      [ "$(sha256sum <"$dir/inex.guard")" = "$old_guard" ] ||
        fail "kill $i: the old inex.txt is guarded as new"
    elif [ "$now" = "$new" ]; then news=$((news + 1))
    else fail "kill $i: inex.txt is neither the old nor the new file"; fi
    { read -r probe; read -r meaning; } <"$dir/../probe.txt"
    as_user timeout 120 "$dir/tervolan-cli" lookup --data "$dir" "$probe" >"$dir/../probe.out" 2>&1
    grep -q "$meaning\b" "$dir/../probe.out" ||
      fail "kill $i: the next start does not find $probe: $(head -3 "$dir/../probe.out")"
  done
  ok "SIGKILL during a rebuild ($took ms), 20 times: $olds times the old index, $news the new"
  program_row "$dir" inex.txt "start after the killed rebuilds"
fi

# How long a second start takes to hand over to the running copy and end: the running
# copy's event loop has to answer it, so a frozen window shows here.
probe_ms() {
  local dir=$1 start rc
  start=$(now_ms)
  (cd "$dir" && timeout 30 "${RUN_AS[@]}" ./tervolan >>"$dir.probe.log" 2>&1)
  rc=$?
  ((rc == 0)) || { echo "probe ended $rc"; return 1; }
  echo $(($(now_ms) - start))
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

if [[ "clipboard" =~ $ONLY ]]; then
  dir=$(new_dir)
  start_program "$dir"
  if [ "$SHOWN" != window ]; then
    fail "clipboard: no working start ($SHOWN)"
  else
    base=$(probe_ms "$dir") || fail "clipboard: the first probe failed: $base"
    head -c 10485760 /dev/zero | tr '\0' 'a' | xclip -selection clipboard >/dev/null 2>&1
    sleep 2
    t=$(probe_ms "$dir") || fail "clipboard 10 MB: $t"
    ok "clipboard of 10 MB: a second start handed over in $t ms (before: $base ms)"
    if command -v convert >/dev/null; then
      convert -size 64x64 xc:red png:- | xclip -selection clipboard -t image/png >/dev/null 2>&1
      sleep 1
      t=$(probe_ms "$dir") || fail "clipboard image: $t"
      ok "clipboard image: a second start handed over in $t ms"
    fi
    # A hundred changes a second for ten seconds, with probes in between.
    worst=0
    end=$(($(now_ms) + 10000)) i=0
    while (($(now_ms) < end)); do
      i=$((i + 1))
      printf '\u0643\u062a\u0628 %d' "$i" | xclip -selection clipboard >/dev/null 2>&1
      sleep 0.01
      if ((i % 200 == 0)); then
        t=$(probe_ms "$dir") || fail "clipboard changes: $t"
        ((t > worst)) && worst=$t
      fi
    done
    before=$(cpu_ticks "$APP_PID")
    sleep 5
    after=$(cpu_ticks "$APP_PID")
    busy=$(((after - before) * 100 / (5 * $(getconf CLK_TCK))))
    ((busy <= 10)) || fail "clipboard: the program still uses $busy% CPU after the changes"
    ok "clipboard changed $i times in 10 s: worst hand-over $worst ms, then $busy% CPU"
  fi
  stop_program
fi

stop_xvfb
if ((FAILED)); then
  echo "$FAILED fault row(s) failed"
  exit 1
fi
echo "all fault rows passed"
