#!/usr/bin/env bash
# Builds everything and runs every test with ctest. The preset is "release" (build/)
# or "asan" (build-asan/, with AddressSanitizer and UndefinedBehaviorSanitizer).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"

bash scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
