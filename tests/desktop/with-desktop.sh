#!/bin/sh
# Runs a command on a private X server (Xvfb), with openbox managing its windows or with none:
#   with-desktop.sh openbox|none COMMAND [ARG...]
# The command sees DISPLAY and QT_QPA_PLATFORM=xcb; the server and the manager end with it.
set -eu
manager=$1
shift
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "with-desktop.sh: $tool is not installed (scripts/install-deps.sh)" >&2; exit 2; }
done
if [ "$manager" = openbox ] && ! command -v openbox >/dev/null; then
  echo "with-desktop.sh: openbox is not installed (scripts/install-deps.sh)" >&2
  exit 2
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
server=""
wm=""
# Xvfb claims a display by binding its sockets, trying the next number on a clash. With a dozen
# servers starting at once, one in about sixty announced a display that then refused openbox. Every
# start and end of our servers therefore takes one lock, and a start is checked and retried.
startlock=/tmp/.velmora-xvfb.lock
# Opened for reading, which a lock needs no more than, so that another user's file serves as well.
[ -e "$startlock" ] || : >"$startlock"
stop_server() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  if [ -n "$server" ]; then
    exec 9<"$startlock"
    flock 9
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    exec 9>&-
  fi
  wm=""
  server=""
}
cleanup() {
  stop_server
  rm -rf "$runtime"
}
trap cleanup EXIT INT TERM

# Starting waits are bounded in seconds, not tries: on a loaded machine a try itself takes long.
bound=$(( $(date +%s) + 60 ))
in_time() { [ "$(date +%s)" -le "$bound" ]; }

# The server picks a free display and writes its number once it accepts clients; a client getting
# through proves it.
start_server() {
  exec 9<"$startlock"
  flock 9
  : >"$runtime/display"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 9>&- &
  server=$!
  while [ ! -s "$runtime/display" ] && kill -0 "$server" 2>/dev/null && in_time; do sleep 0.01; done
  number=$(cat "$runtime/display")
  ok=false
  if [ -n "$number" ] && DISPLAY=:$number xprop -root >/dev/null 2>&1; then
    ok=true
  fi
  exec 9>&-
  $ok && DISPLAY=:$number
}

# A manager announces itself on the root window once it manages windows.
start_manager() {
  HOME="$runtime" openbox >"$runtime/openbox.log" 2>&1 &
  wm=$!
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    kill -0 "$wm" 2>/dev/null || return 1
    in_time || return 1
    sleep 0.01
  done
}

# A start that lost a race is tried again, a few times.
started=false
tries=0
failed=""
while ! $started && [ "$tries" -lt 5 ] && in_time; do
  tries=$((tries + 1))
  if ! start_server; then
    failed=Xvfb
  elif export DISPLAY && [ "$manager" = openbox ] && ! start_manager; then
    failed=openbox
  else
    started=true
  fi
  $started || stop_server
done
if ! $started; then
  echo "with-desktop.sh: $failed did not start: $(tail -n 1 "$runtime/$(echo "$failed" | tr 'A-Z' 'a-z').log")" >&2
  exit 2
fi

XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb "$@"
