#!/bin/sh
# Builds and runs every test, then the main job headless (the README's first command), then the tests
# again with AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets over their corpora.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
jobs=$(nproc)

# The benchmarks are built with the plain build but not run, so that they keep compiling.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_BENCH=ON
cmake --build "$root/build" -j "$jobs"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
# The main job on the build just made (its install and build find nothing left to do), headless, so
# that a program moved or broken for the README's first command fails the run.
env -u DISPLAY -u WAYLAND_DISPLAY sh "$root/scripts/demo.sh"

# At -O1 with line tables only (-g1), the level the sanitizers are made for: every check stays and the
# reports keep their files and lines, and the build takes about half the time of -O2 -g.
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DVELMORA_SANITIZE=ON
cmake --build "$root/build-sanitize" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan-suppressions.txt:print_suppressions=0" \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"

# The fuzz targets (clang's libFuzzer), each run once over its corpus; the campaigns are in fuzz/README.md.
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_BUILD_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF
cmake --build "$root/build-fuzz" -j "$jobs" --target fuzz/all
sh "$root/fuzz/run-corpus.sh" "$root/build-fuzz"
