# Shared by the end-to-end scripts (sourced): tool checks, a private X server, waiting for
# windows. A missing tool skips the test with exit code 77.
#   require_tools TOOL...  skip unless every tool is installed
#   require_atspi          skip unless the accessibility bus and pyatspi are there; sets LAUNCHER
#   in_dbus_session ARGS   run the calling script again inside its own D-Bus session (once)
#   start_xvfb DIR         start Xvfb on a free display, export DISPLAY, set XVFB_PID
#   stop_xvfb              stop it and wait until it is gone
#   now_ms                 milliseconds since the epoch
#   wait_window NAME [MS]  print the id of a visible window whose name matches NAME
#   e2e_workspace NAME     a scratch WORK folder and PIDS list, cleaned up on exit; fail MESSAGE

require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/setup installs it); end-to-end test not run."
      exit 77
    fi
  done
}

require_atspi() {
  LAUNCHER=""
  local l
  for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$l" ] && LAUNCHER=$l && break
  done
  [ -n "$LAUNCHER" ] || { echo "SKIP: at-spi-bus-launcher is not installed"; exit 77; }
  # Debian's own Python: python3-pyatspi is not importable from other installations.
  /usr/bin/python3 -c "import pyatspi" 2>/dev/null ||
    { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
}

in_dbus_session() {
  [ -n "${TERVOLAN_E2E_IN_SESSION:-}" ] && return 0
  export TERVOLAN_E2E_IN_SESSION=1
  exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'dbus-daemon' >&2)
}

start_xvfb() {
  # -noreset: when a short-lived client such as setxkbmap leaves, the server would reset
  # itself just as the program connects.
  Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp -noreset 5>"$1/display" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.05; done
  [ -s "$1/display" ] || { echo "SKIP: Xvfb did not start"; exit 77; }
  export DISPLAY=":$(head -1 "$1/display")"
}

stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] || return 0
  kill "$XVFB_PID" 2>/dev/null
  # A server still exiting when the next run's server starts would delete that one's socket.
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
}

now_ms() { date +%s%3N; }

wait_window() {
  local name=$1 timeout_ms=${2:-10000} start id
  start=$(now_ms)
  while (($(now_ms) - start < timeout_ms)); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.01
  done
  return 1
}

# A scratch folder WORK for the script NAME, removed on exit together with the programs in
# PIDS (last started first) and the X server. fail MESSAGE then prints the program's output
# and leaves a screenshot in $OUT.
e2e_workspace() {
  E2E_NAME=$1
  WORK=$(mktemp -d "/tmp/tervolan-$1.XXXXXX")
  PIDS=()
  trap e2e_cleanup EXIT
}

e2e_cleanup() {
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null; done
  stop_xvfb
  rm -rf "$WORK"
}

fail() {
  echo "FAIL: $*"
  [ -f "${WORK:-}/app.log" ] && { echo "--- program output:"; tail -20 "$WORK/app.log"; }
  [ -n "${DISPLAY:-}" ] && import -window root "${OUT:-.}/e2e-${E2E_NAME:-script}-failure.png" 2>/dev/null
  exit 1
}
