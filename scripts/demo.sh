#!/bin/sh
# The main job on the bundled sample photo: builds everything, then runs the plug-in through the
# substitute host. With a display the editing dialog opens for you to work; without one the bundled
# session (samples/sample-session.txt) is played into it headless. Either way the mask, the cut-out
# and (headless) two screenshots are written to out/.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j "$(nproc)"
mkdir -p "$root/out"
cd "$root"

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
fi
session=""
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  session="--script samples/sample-session.txt"
  echo "no display: playing samples/sample-session.txt into the editing dialog"
fi
# shellcheck disable=SC2086
build/filterhost/filterhost run build/plugin/VelmoraMaskExtract.8bf samples/sample.ppm \
  -o out/sample-mask.png --cutout out/sample-cutout.png $session
if [ -n "$session" ]; then
  echo "screenshots: out/sample-dialog-marked.png, out/sample-dialog-extracted.png"
fi
