#!/bin/sh
# Checks the sources' layout, builds and runs every test, then the main job headless (the README's first
# command), then the tests again with AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz
# targets over their corpora.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
jobs=$(nproc)

# The sanitizer build runs while the plain tests run, and the fuzz build while the sanitizer tests
# run, so that the cores work while a test waits (on GIMP, an X server, a disc); at the lowest
# priority for the processor (and for the disc where its scheduler takes priorities), so that the
# tests come first. It runs in a session of its own, which the script's end ends, and its output is
# shown once it has been waited for.
background=""
stop_background() {
  [ -z "$background" ] || kill -- "-$background" 2>/dev/null || true
}
trap stop_background EXIT
trap 'exit 130' INT TERM
# build_in_background FOLDER [ARGUMENT...]: `cmake --build FOLDER ARGUMENT...`, its output in FOLDER/build.log.
build_in_background() {
  folder=$1
  shift
  setsid nice -n 19 ionice -c 3 cmake --build "$folder" -j "$jobs" "$@" >"$folder/build.log" 2>&1 &
  background=$!
}
wait_for_background() {
  status=0
  wait "$background" || status=$?
  background=""
  cat "$1/build.log"
  return "$status"
}

# The sources stay as clang-format lays them out (the conventions of docs/architecture.md): a file
# that a merge left otherwise fails the run at once, naming its lines.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$root" ls-files -z '*.cpp' '*.h' | (cd "$root" && xargs -0 clang-format --dry-run -Werror)
fi

# The benchmarks are built with the plain build but not run, so that they keep compiling.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_BENCH=ON
cmake --build "$root/build" -j "$jobs"

# At -O1 with line tables only (-g1), the level the sanitizers are made for: every check stays and the
# reports keep their files and lines, and the build takes about half the time of -O2 -g.
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DVELMORA_SANITIZE=ON
build_in_background "$root/build-sanitize"

ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
# The main job on the build just made (its install and build find nothing left to do), headless, so
# that a program moved or broken for the README's first command fails the run.
env -u DISPLAY -u WAYLAND_DISPLAY sh "$root/scripts/demo.sh"

wait_for_background "$root/build-sanitize"
# The fuzz targets (clang's libFuzzer), each run once over its corpus; the campaigns are in fuzz/README.md.
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_BUILD_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF
build_in_background "$root/build-fuzz" --target fuzz/all

ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan-suppressions.txt:print_suppressions=0" \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"

wait_for_background "$root/build-fuzz"
sh "$root/fuzz/run-corpus.sh" "$root/build-fuzz"
