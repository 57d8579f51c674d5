#!/usr/bin/env bash
# Sets up, builds and runs every test, then each fuzz target for a short smoke.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
bash scripts/fuzz.sh 10
