#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz", clang with libFuzzer, into build-fuzz/) and runs
# each for the given number of seconds (default 60) from its seeds in fuzz/corpus/<target>/.
# Inputs it finds go to build-fuzz/corpus/, a crashing input to build-fuzz/crashes/. Then
# extended_pairs compares the software extended type with the hardware on 10^8 pairs
# (about two minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

targets=(
  ini_reader
  catalogue
  map_evaluation
  weights_text
  picture
  map_source
  undo_steps
  soft_extended
)

bash scripts/install-deps.sh fuzz

cmake --preset fuzz
cmake --build --preset fuzz

# The targets work in a folder of their own, so every path given to them is absolute.
# It lies in memory where it can: each input is written as a file, and on ext4 every
# rewrite of a truncated file waits for the disk.
out="$PWD/build-fuzz"
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
fuzz_one() {  # fuzz_one TARGET
  local t=$1 log="$out/fuzz_$1.log" runs
  mkdir -p "$out/corpus/$t" "$out/crashes"
  if ! "$out/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=30 -print_final_stats=1 \
       -artifact_prefix="$out/crashes/$t-" "$out/corpus/$t" "$PWD/fuzz/corpus/$t" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz_$t: Absturz, Eingabe in build-fuzz/crashes/"
    return 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz_$t: $runs Eingaben in $seconds s, ohne Befund"
}
# Two targets at a time, one a core, each for its full time.
export -f fuzz_one
export out seconds
printf '%s\n' "${targets[@]}" | xargs -P 2 -I{} bash -c 'fuzz_one "$1"' _ {} || exit 1
echo "fuzz: ${#targets[@]} passed, 0 failed"

start=$SECONDS
"$out/extended_pairs"
echo "extended_pairs: $((SECONDS - start)) s"
