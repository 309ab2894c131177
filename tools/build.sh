#!/usr/bin/env bash
# Builds Korvane into build/ (or build-asan/ with --sanitize); --werror turns
# every compiler warning into an error.
set -euo pipefail
usage="usage: tools/build.sh [--sanitize] [--werror]"
sanitize=OFF
werror=OFF
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=ON ;;
    --werror) werror=ON ;;
    -h|--help) echo "$usage"; exit 0 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
cd "$(dirname "$0")/.."
tools/install-deps.sh
dir=build
type=RelWithDebInfo
if [ "$sanitize" = ON ]; then
  dir=build-asan
  type=Debug
fi
# Every setting is given on each run: build/ is shared by play.sh and test.sh,
# and its cache would otherwise keep whatever the last one chose.
echo "Configuring $dir/"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" -DKORVANE_SANITIZE="$sanitize" \
  -DKORVANE_WERROR="$werror" >/dev/null
echo "Building $dir/"
cmake --build "$dir" -j "$(nproc)"
