#!/usr/bin/env bash
# The evaluation as the browser runs it against Linux's: mapshow, built for WebAssembly
# with the pages' compiler and flags and run under Node, against "mapmaker show", for
# every shipped map and every map description among the test fixtures, with the decimal
# point and with the decimal comma. Its output, its messages and its exit status must be
# Linux's, byte for byte.
#   show_compare.sh LINUX_MAPMAKER MAPSHOW_JS SHIPPED_MAPS_FOLDER
set -euo pipefail
linux=$(readlink -f "$1")
mapshow=$(readlink -f "$2")
shipped=$(readlink -f "$3")
fixtures=$(readlink -f "$(dirname "$0")/../../fuzz/corpus")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/maps"
cp "$shipped"/*.ini "$work/maps/"
for file in "$fixtures"/map_evaluation/*.ini "$fixtures"/ini_reader/*.ini; do
  cp "$file" "$work/maps/$(basename "$(dirname "$file")")-$(basename "$file")"
done
cd "$work"

# One run: the exit status, then stdout, then stderr, each in a file of its own.
run() {  # run OUT COMMAND...
  local status=0
  "${@:2}" > "$1.out" 2> "$1.err" || status=$?
  echo "$status" > "$1.status"
}

# Node 18 and later fetch the program's .wasm with their fetch, which takes no file
# names; emscripten then reads it from the disk.
node_run() { node --no-experimental-fetch "$mapshow" "$@"; }

compared=0 failed=0
for pair in ".:C.UTF-8:" ",:de_DE.UTF-8:--komma"; do
  IFS=: read -r sep locale flag <<< "$pair"
  for file in maps/*.ini; do
    name=$(basename "$file" .ini)
    run linux env LC_ALL="$locale" "$linux" show "$name"
    run web node_run $flag "$name"
    compared=$((compared + 1))
    problem=""
    for part in out err status; do
      cmp -s "linux.$part" "web.$part" || problem="${problem:+$problem; }$part weicht ab"
    done
    if [ -n "$problem" ]; then
      failed=$((failed + 1))
      echo "show $name mit \"$sep\": $problem"
      diff linux.out web.out | head -n 10 || true
    fi
  done
done
echo "show: $compared Vergleiche, $failed abweichend"
[ "$failed" -eq 0 ]
