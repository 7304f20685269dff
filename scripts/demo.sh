#!/bin/sh
# Builds the tools and runs them on the bundled sample: velmora-segment writes out/sample-mask.pgm
# from the sample's marks; velmora-dialog plays samples/sample-session.txt into the editing dialog
# (headless unless a display is set) and writes out/sample-dialog-mask.png with two screenshots.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j "$(nproc)" --target velmora-segment velmora-dialog
mkdir -p "$root/out"
"$root/build/tools/segment/velmora-segment" \
  --image "$root/samples/sample.ppm" --marks "$root/samples/sample-marks.pgm" \
  --mask "$root/out/sample-mask.pgm" --timing
echo "mask written to out/sample-mask.pgm"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
fi
cd "$root"
"$root/build/tools/dialog/velmora-dialog" samples/sample.ppm \
  --script samples/sample-session.txt -o out/sample-dialog-mask.png
echo "dialog mask written to out/sample-dialog-mask.png (screenshots out/sample-dialog-*.png)"
