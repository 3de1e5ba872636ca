#!/usr/bin/env bash
# Installs what is missing, builds every preset that CI checks and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
JOBS=$(nproc)
echo "== ci build (warnings as errors)"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$JOBS"
ctest --preset ci -j "$JOBS"
echo "== address and undefined-behaviour sanitizers"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$JOBS"
ctest --preset asan -j "$JOBS"
if [[ -x scripts/fuzz.sh ]]; then
  echo "== fuzzing (bounded)"
  scripts/fuzz.sh 20
fi
