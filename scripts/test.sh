#!/usr/bin/env bash
# Sets up, builds and runs every test; then builds the tests again with the address and undefined-behaviour
# sanitizers (leak detection on) and runs them all once more; then each fuzz target for a short smoke.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize
bash scripts/fuzz.sh 10
