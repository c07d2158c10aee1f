#!/usr/bin/env bash
# "mapmaker show" of Windows under Wine against that of Linux, for every shipped map and
# every map description among the test fixtures, with the decimal point and with the
# decimal comma. The Windows tool writes UTF-8 with the CR LF line ends of Windows; apart
# from the CR, its output, its messages and its exit status must be Linux's, byte for byte.
#   show_compare.sh LINUX_MAPMAKER WINDOWS_MAPMAKER SHIPPED_MAPS_FOLDER
# Wine (the program WINE) runs in the prefix named by WINEPREFIX; the separator is set in its regional
# settings, as a Windows user sets it, and the point is set again at the end.
set -euo pipefail
linux=$(readlink -f "$1")
windows=$(readlink -f "$2")
shipped=$(readlink -f "$3")
fixtures=$(readlink -f "$(dirname "$0")/../../fuzz/corpus")
wine=${WINE:?the Wine program, as scripts/windows.sh names it}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/maps"
cp "$shipped"/*.ini "$work/maps/"
for file in "$fixtures"/map_evaluation/*.ini "$fixtures"/ini_reader/*.ini; do
  cp "$file" "$work/maps/$(basename "$(dirname "$file")")-$(basename "$file")"
done
cd "$work"

separator() {  # separator CHARACTER: the regional settings' decimal separator
  "$wine" reg add 'HKCU\Control Panel\International' /v sDecimal /d "$1" /f > /dev/null 2>&1
}

# One run: the exit status, then stdout, then stderr, each in a file of its own.
run() {  # run OUT COMMAND...
  local status=0
  "${@:2}" > "$1.out" 2> "$1.err" || status=$?
  echo "$status" > "$1.status"
}

compared=0 failed=0
for pair in ".:C.UTF-8" ",:de_DE.UTF-8"; do
  sep=${pair%%:*} locale=${pair#*:}
  separator "$sep"
  for file in maps/*.ini; do
    name=$(basename "$file" .ini)
    run linux env LC_ALL="$locale" "$linux" show "$name"
    run windows "$wine" "$windows" show "$name"
    compared=$((compared + 1))
    problem=""
    if grep -qv $'\r$' windows.out windows.err 2> /dev/null; then
      problem="eine Zeile endet nicht mit CR LF"
    fi
    for part in out err; do
      tr -d '\r' < "windows.$part" > "windows.$part.lf"
      cmp -s "linux.$part" "windows.$part.lf" || problem="${problem:+$problem; }std$part weicht ab"
    done
    cmp -s linux.status windows.status || problem="${problem:+$problem; }Status $(cat windows.status) statt $(cat linux.status)"
    if [ -n "$problem" ]; then
      failed=$((failed + 1))
      echo "show $name mit \"$sep\": $problem"
      diff linux.out windows.out.lf | head -n 10 || true
    fi
  done
done
separator .
echo "show: $compared Vergleiche, $failed abweichend"
[ "$failed" -eq 0 ]
