#!/usr/bin/env bash
# The program under Wine as a person sees it: started in its folder, its window shows
# the start picture; the first map picked from the chooser with the mouse replaces it
# and gets the marker on its minimum, and nothing else of the picture changes; a click
# on the map places the pin there, its tip just left of the clicked pixel, and changes
# nothing else. The window's client area is then saved as a PNG picture.
#   window_check.sh FOLDER PNG [PROGRAM]
# FOLDER holds 000.bmp, cursor.bmp and maps\ and is the working folder; PROGRAM is the
# Windows path of the program, by default vadoredizavoz.exe in FOLDER. Runs in the Wine
# prefix WINEPREFIX on the X display DISPLAY, with the Wine program WINE.
set -euo pipefail
folder=$(readlink -f "$1")
png=$(readlink -f "$(dirname "$2")")/$(basename "$2")
program=${3:-vadoredizavoz.exe}
wine=${WINE:?the Wine program, as scripts/windows.sh names it}

work=$(mktemp -d)
finish() {
  [ -z "${pid:-}" ] || kill "$pid" 2> /dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "Fenster: $*" >&2
  exit 1
}

# The client area of the window as a PPM picture, once the program has painted it.
capture() {  # capture NAME
  sleep 2
  xwd -silent -id "$window" | xwdtopnm 2> /dev/null > "$work/$1.ppm"
}

# The map area of a capture, in the picture's own pixels.
area() {  # area CAPTURE
  pamcut -left 4 -top 4 -width 660 -height 660 "$work/$1.ppm"
}

# The bounding box "left top width height" of the pixels in which two pictures of the
# map area differ; "none" when they are the same.
differences() {  # differences PPM PPM
  pamarith -difference "$1" "$2" > "$work/difference.ppm"
  read -r left right top bottom width height _ < <(pnmcrop -black -reportfull "$work/difference.ppm" 2>&1)
  if [ "$(pamsumm -sum -brief "$work/difference.ppm")" = 0 ]; then
    echo none
  else
    echo "$((-left)) $((-top)) $width $height"
  fi
}

click() {  # click X Y: in the window's client coordinates
  xdotool mousemove --window "$window" "$1" "$2" click 1
}

cd "$folder"
"$wine" "$program" > /dev/null 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --name '^Vadoredizavoz$' | head -n 1) ||
  fail "kein Fenster „Vadoredizavoz“ nach 60 s"
read -r width height < <(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
[ "$width x $height" = "873 x 669" ] || fail "Fläche $width x $height statt 873 x 669"

capture start
bmptopnm 000.bmp 2> /dev/null > "$work/start-expected.ppm"
[ "$(differences <(area start) "$work/start-expected.ppm")" = none ] || fail "das Startbild fehlt"

map=$(head -n 1 maps/index.txt | tr -d '\r')
click 857 34   # the chooser's arrow
sleep 1
click 700 52   # its first entry
capture map
# The marker: rings of radius 8 around the minimum's pixel, inside the map area.
bmptopnm "maps/$map.bmp" 2> /dev/null > "$work/map-expected.ppm"
area map > "$work/map-area.ppm"
read -r left top w h < <(differences "$work/map-area.ppm" "$work/map-expected.ppm") || true
[ "${w:-0}" -ge 9 ] && [ "${w:-0}" -le 17 ] && [ "${h:-0}" -ge 9 ] && [ "${h:-0}" -le 17 ] ||
  fail "Karte $map: keine Markierung allein am Minimum (Abweichung: ${left:-} ${top:-} ${w:-} ${h:-})"

click 334 334  # the map at pixel (330, 330)
capture shot
# The pin: only its rectangle changed, its top-right pixel, the tip, at (329, 330).
read -r pin_width pin_height < <(bmptopnm cursor.bmp 2> /dev/null | pamfile -size)
read -r pl pt pw ph < <(differences "$work/map-area.ppm" <(area shot)) || true
[ "${pl:-none}" != none ] && [ "$pl" -ge $((330 - pin_width)) ] && [ $((pl + pw - 1)) -eq 329 ] &&
  [ "$pt" -eq 330 ] && [ "$ph" -le "$pin_height" ] ||
  fail "die Nadel steht nicht am angeklickten Pixel (330, 330) (Abweichung: ${pl:-} ${pt:-} ${pw:-} ${ph:-})"
pnmtopng "$work/shot.ppm" > "$png"
echo "Fenster: Startbild, Karte $map mit dem Minimum bei Pixel ($((left + w / 2)), $((top + h / 2))), Nadel bei (330, 330), Bild $png"
