#!/bin/sh
# Runs every fuzz target once over each file of its corpus, without fuzzing; exits non-zero when
# any input crashes or breaks a parser's promise. Usage: fuzz/run-corpus.sh BUILD_DIR
set -eu
if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$1
status=0
for corpus in "$here"/corpus/*/; do
  name=$(basename "$corpus")
  target="$build/fuzz/${name}_fuzzer"
  if [ ! -x "$target" ]; then
    echo "$0: no $target; build the fuzz targets first" >&2
    exit 2
  fi
  # Files given by name are each run once; the folder is never written to.
  if "$target" -runs=1 "$corpus"* >"$build/fuzz/$name.log" 2>&1; then
    echo "$name: $(ls "$corpus" | wc -l) inputs, clean"
  else
    echo "$name: FAILED, see $build/fuzz/$name.log" >&2
    tail -n 40 "$build/fuzz/$name.log" >&2
    status=1
  fi
done
exit $status
