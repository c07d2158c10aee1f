#!/usr/bin/env bash
# Builds everything, the benchmarks included, and runs every test with ctest. The preset
# is "release" (build/) or "asan" (build-asan/, with AddressSanitizer and
# UndefinedBehaviorSanitizer; without the benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"

bash scripts/install-deps.sh tests
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
