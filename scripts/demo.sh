#!/bin/sh
# Builds velmora-segment and segments the bundled sample: writes out/sample-mask.pgm.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j "$(nproc)" --target velmora-segment
mkdir -p "$root/out"
"$root/build/tools/segment/velmora-segment" \
  --image "$root/samples/sample.ppm" --marks "$root/samples/sample-marks.pgm" \
  --mask "$root/out/sample-mask.pgm" --timing
echo "mask written to out/sample-mask.pgm"
