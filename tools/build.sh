#!/usr/bin/env bash
# Builds Korvane into build/ (or build-asan/ with --sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
dir=build
flags=()
if [ "${1:-}" = --sanitize ]; then
  dir=build-asan
  flags=(-DKORVANE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
