#!/bin/sh
# Puts the GIMP plug-in velmora-mask-extract and the filter module from a build folder into the
# user's GIMP plug-in folder ($GIMP2_DIRECTORY, by default ~/.config/GIMP/2.10), or with --prefix
# into the system's plug-in folder under that prefix (as `cmake --install` does).
set -eu
usage="usage: install-gimp.sh [--prefix PREFIX] [BUILD-FOLDER]"
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=""
if [ "${1:-}" = "--prefix" ]; then
  [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
  prefix=$2
  shift 2
fi
[ $# -le 1 ] || { echo "$usage" >&2; exit 2; }
build=${1:-$root/build}
for file in "$build/gimp/velmora-mask-extract" "$build/plugin/VelmoraMaskExtract.8bf"; do
  [ -f "$file" ] || { echo "install-gimp.sh: $file: not built (build with libgimp2.0-dev installed)" >&2; exit 2; }
done
if [ -n "$prefix" ]; then
  exec cmake --install "$build" --prefix "$prefix" --component gimp
fi
gimp_folder=${GIMP2_DIRECTORY:-$HOME/.config/GIMP/2.10}
# GIMP sets up its folder at its first start only when the folder does not exist yet; a plug-in
# folder made before that would make it skip the set-up.
if [ ! -d "$gimp_folder" ]; then
  command -v gimp-console-2.10 > /dev/null || { echo "install-gimp.sh: $gimp_folder: start GIMP 2.10 once first" >&2; exit 2; }
  GIMP2_DIRECTORY=$gimp_folder gimp-console-2.10 -i -d -f -b '(gimp-quit 0)' > /dev/null 2>&1
fi
folder=$gimp_folder/plug-ins/velmora-mask-extract
mkdir -p "$folder"
install -m 755 "$build/gimp/velmora-mask-extract" "$build/plugin/VelmoraMaskExtract.8bf" "$folder/"
echo "installed in $folder"
