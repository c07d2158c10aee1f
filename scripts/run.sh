#!/usr/bin/env bash
# Builds the program and its maps, and nothing else, and starts it in build/run, which
# holds the start picture, the pin and the maps.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh program
cmake --preset release -DBUILD_TESTING=OFF -DVADO_BENCHMARKS=OFF
cmake --build --preset release --target vadoredizavoz data
cd build/run
exec ../vadoredizavoz
