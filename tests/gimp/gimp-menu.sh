#!/bin/sh
# The filter run once from GIMP's Filters menu as a person runs it, under a window manager (run it
# through tests/desktop/with-desktop.sh openbox): real pointer input opens the menu, paints the
# band over the sample's object, fills it, segments and presses OK; the mask must then show in
# GIMP's window, and one undo must bring the photo back. The screenshots stay in OUTPUT-FOLDER.
#   gimp-menu.sh SOURCE-FOLDER BUILD-FOLDER OUTPUT-FOLDER
# NOTE: the places clicked are those of GIMP's window and the dialog on the 1600 x 1000 screen of
# with-desktop.sh, with the fonts scripts/install-deps.sh installs.
set -eu
source=$1
build=$2
output=$3
command -v gimp-2.10 > /dev/null || { echo "skipped: gimp-2.10 is not installed (scripts/install-deps.sh)"; exit 77; }

work=$(mktemp -d)
gimp=""
cleanup() {
  [ -n "$gimp" ] && kill "$gimp" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM
mkdir -p "$output" "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export GIMP2_DIRECTORY="$work/gimp"
sh "$source/scripts/install-gimp.sh" "$build" > /dev/null

fail() {
  import -window root "$output/failed.png" || true
  echo "gimp-menu.sh: $1 (screen in $output/failed.png)" >&2
  exit 1
}
# Waits up to 60 s for a window whose title matches; prints its id.
window() {
  tries=0
  until id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || return 1
    sleep 0.1
  done
  echo "$id"
}
# The pixel of the last screenshot at X,Y as "R,G,B".
pixel() { convert "$1" -format "%[fx:int(255*u.p{$2,$3}.r)],%[fx:int(255*u.p{$2,$3}.g)],%[fx:int(255*u.p{$2,$3}.b)]" info:; }
# The screen position of a window's client area, as X and Y.
origin() {
  X=$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *//p')
  Y=$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left Y: *//p')
}
# A click at X,Y of a window's client area.
click() {
  origin "$1"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
  sleep 0.5
}

cp "$source/samples/sample.ppm" "$work/sample.ppm"
gimp-2.10 -d -f -s "$work/sample.ppm" > "$output/gimp.log" 2>&1 &
gimp=$!
image=$(window "sample.*GIMP$") || fail "GIMP's image window did not open"
sleep 3
click "$image" 412 12
click "$image" 443 499
import -window root "$output/menu.png"
click "$image" 777 524
dialog=$(window "Velmora Extract$") || fail "the filter's dialog did not open from the menu"
sleep 2
origin "$dialog"
dialogX=$X
dialogY=$Y
# Brush size 25, the band along the object's outline from the sample session (image pixels, the
# image at actual size in the dialog), the Fill tool poured at the centre, Segment.
click "$dialog" 1483 126
click "$dialog" 1472 190
originX=$((dialogX + 470))
originY=$((dialogY + 324))
first=1
for point in $(sed -n 's/^stroke //p' "$source/samples/sample-session.txt"); do
  x=$((originX + ${point%,*}))
  y=$((originY + ${point#*,}))
  if [ "$first" = 1 ]; then xdotool mousemove "$x" "$y" mousedown 1; first=0; else xdotool mousemove "$x" "$y"; fi
  sleep 0.02
done
xdotool mouseup 1
click "$dialog" 23 52
xdotool mousemove $((originX + 223)) $((originY + 147)) click 1
sleep 0.5
click "$dialog" 1458 82
sleep 3
import -window root "$output/dialog.png"
click "$dialog" 1458 26
tries=0
while xdotool search --onlyvisible --name "Velmora Extract$" > /dev/null 2>&1; do
  tries=$((tries + 1))
  [ "$tries" -le 300 ] || fail "the dialog did not close after OK"
  sleep 0.1
done
sleep 2
import -window root "$output/result.png"
# The sample at 100% in GIMP's canvas: its object's centre and a corner of its background.
origin "$image"
centreX=$((X + 264 + 240))
centreY=$((Y + 244 + 160))
[ "$(pixel "$output/result.png" "$centreX" "$centreY")" = "255,255,255" ] || fail "the object is not white in GIMP"
[ "$(pixel "$output/result.png" $((X + 264 + 10)) $((Y + 244 + 10)))" = "0,0,0" ] || fail "the background is not black in GIMP"
xdotool key ctrl+z
sleep 2
import -window root "$output/undone.png"
[ "$(pixel "$output/undone.png" "$centreX" "$centreY")" != "255,255,255" ] || fail "one undo did not bring the photo back"
echo "the filter ran from GIMP's menu; screenshots in $output"
