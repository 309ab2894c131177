#!/usr/bin/env bash
# Sets up, builds and runs every test; --sanitize does it under ASan+UBSan.
set -euo pipefail
usage="usage: tools/test.sh [--sanitize]"
build_flags=(--werror)
dir=build
for arg in "$@"; do
  case "$arg" in
    --sanitize) build_flags+=(--sanitize); dir=build-asan ;;
    -h|--help) echo "$usage"; exit 0 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
cd "$(dirname "$0")/.."
if [ "$dir" = build-asan ]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
tools/build.sh "${build_flags[@]}"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 300
