#!/usr/bin/env bash
# Builds the program and its maps and starts it in build/run, which holds the start
# picture, the pin and the maps.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
cd build/run
exec ../vadoredizavoz
