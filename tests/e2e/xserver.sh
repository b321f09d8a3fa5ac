# Shared by the end-to-end scripts: a private X server for one run.
#   start_xvfb DIR   starts Xvfb on a free display, exports DISPLAY and sets XVFB_PID;
#                    exits 77 (skipped) when the server does not come up.
#   stop_xvfb        stops it and waits for it to be gone.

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
