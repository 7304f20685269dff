#!/bin/sh
# Installs the Debian packages the build, the tests, the fuzz targets and the benchmarks need (run as
# root), the real-window tests among them (an X server, a window manager and real input) and the GIMP
# plug-in with its tests (GIMP 2.10 and libgimp), and clang-format for the check of the sources' layout;
# the peer benchmark also needs libopencv-dev, which is left out for its size.
set -eu
packages="cmake g++ make ninja-build libgtest-dev libbenchmark-dev qt6-base-dev qt6-svg-dev fonts-dejavu-core fonts-dejavu-extra libelf-dev libxcb1-dev libxcb-xtest0-dev pkg-config xvfb openbox xdotool x11-utils qt6-image-formats-plugins clang clang-format libclang-rt-14-dev gimp libgimp2.0-dev"
missing=""
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done
if [ -n "$missing" ]; then
  apt-get update
  # shellcheck disable=SC2086
  apt-get install -y --no-install-recommends $missing
fi
