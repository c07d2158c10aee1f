#!/usr/bin/env bash
# "mapmaker.exe build" of every shipped source under Wine, in a prefix without any font
# of ours, against the maps the Linux tool built: each build succeeds and writes the same
# description, byte for byte. The pictures' labels are rasterised by each system's own
# font engine, so the pictures are compared and their differences reported per map: the
# pixels that differ and the largest difference of a colour channel.
#   picture_compare.sh WINDOWS_MAPMAKER SOURCES_FOLDER LINUX_MAPS_FOLDER
# Runs in the Wine prefix WINEPREFIX with the Wine program WINE.
set -euo pipefail
windows=$(readlink -f "$1")
sources=$(readlink -f "$2")
linux=$(readlink -f "$3")
wine=${WINE:?the Wine program, as scripts/windows.sh names it}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir maps

failed=0 built=0 equal=0
for source in "$sources"/*.ini; do
  name=$(basename "$source" .ini)
  built=$((built + 1))
  if ! "$wine" "$windows" build "$source" maps > "$name.out" 2>&1; then
    failed=$((failed + 1)); echo "$name: mapmaker.exe build scheitert:"; cat "$name.out"; continue
  fi
  if ! cmp -s "maps/$name.ini" "$linux/$name.ini"; then
    failed=$((failed + 1)); echo "$name: die Beschreibung weicht von der unter Linux gebauten ab"
  fi
  if cmp -s "maps/$name.bmp" "$linux/$name.bmp"; then
    equal=$((equal + 1)); echo "$name: Bild gleich"; continue
  fi
  bmptopnm "maps/$name.bmp" 2> /dev/null > windows.ppm
  bmptopnm "$linux/$name.bmp" 2> /dev/null > linux.ppm
  pamarith -difference windows.ppm linux.ppm > difference.ppm
  # Any channel's difference makes its pixel count once: saturated, then to grey.
  pixels=$(pamfunc -multiplier=255 difference.ppm | ppmtopgm | pamfunc -multiplier=255 |
           pamsumm -sum -brief)
  echo "$name: Bild: $((${pixels%.*} / 255)) Pixel verschieden, größte Abweichung $(pamsumm -max -brief difference.ppm)"
done
echo "Bilder: $built gebaut, $equal gleich, $failed Fehler"
[ "$failed" -eq 0 ]
