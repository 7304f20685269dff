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
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT INT TERM

# Starting waits are bounded in seconds, not tries: on a loaded machine a try itself takes long, and
# five seconds of tries were once too few for openbox.
bound=$(( $(date +%s) + 60 ))

# The server picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$runtime/display" >/dev/null 2>&1 &
server=$!
while [ ! -s "$runtime/display" ]; do
  [ "$(date +%s)" -le "$bound" ] || { echo "with-desktop.sh: Xvfb did not start" >&2; exit 2; }
  sleep 0.01
done
DISPLAY=:$(cat "$runtime/display")
export DISPLAY

if [ "$manager" = openbox ]; then
  HOME="$runtime" openbox >/dev/null 2>&1 &
  wm=$!
  # A manager announces itself on the root window once it manages windows.
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    [ "$(date +%s)" -le "$bound" ] || { echo "with-desktop.sh: openbox did not start" >&2; exit 2; }
    sleep 0.01
  done
fi

XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb "$@"
