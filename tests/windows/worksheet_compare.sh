#!/usr/bin/env bash
# "mapmaker.exe blatt" of every shipped source under Wine against the Linux tool's
# worksheet of the same source: two pages, the same title and creator, and on each page
# the same words, read with poppler's pdftotext in the order they were drawn (-raw) and
# sorted: the two systems' font engines set the map's labels a little apart, which can
# join a label to a neighbouring word or change where pdftotext meets it.
#   worksheet_compare.sh LINUX_MAPMAKER WINDOWS_MAPMAKER SOURCES_FOLDER
# Runs in the Wine prefix WINEPREFIX with the Wine program WINE.
set -euo pipefail
linux=$(readlink -f "$1")
windows=$(readlink -f "$2")
sources=$(readlink -f "$3")
wine=${WINE:?the Wine program, as scripts/windows.sh names it}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# What is compared of a worksheet: its page count, title and creator, then each page's words.
contents() {  # contents PDF
  pdfinfo "$1" | grep -E '^(Pages|Title|Creator):'
  local page
  for page in 1 2; do
    echo "Seite $page:"
    pdftotext -raw -f "$page" -l "$page" "$1" - | tr -s ' \n\f' '\n' | sort
  done
}

compared=0 failed=0
for source in "$sources"/*.ini; do
  name=$(basename "$source" .ini)
  compared=$((compared + 1))
  if ! "$wine" "$windows" blatt "$source" "$name-windows.pdf" > "$name.out" 2>&1; then
    failed=$((failed + 1)); echo "$name: mapmaker.exe blatt scheitert:"; cat "$name.out"; continue
  fi
  "$linux" blatt "$source" "$name-linux.pdf"
  if ! diff <(contents "$name-linux.pdf") <(contents "$name-windows.pdf") > "$name.diff"; then
    failed=$((failed + 1)); echo "$name: das Arbeitsblatt weicht von dem unter Linux ab:"; head -n 20 "$name.diff"
  fi
done
echo "Arbeitsblätter: $compared verglichen, $failed abweichend"
[ "$failed" -eq 0 ]
