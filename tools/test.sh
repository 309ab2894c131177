#!/usr/bin/env bash
# Sets up, builds and runs every test; --sanitize does it under ASan+UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
if [ "${1:-}" = --sanitize ]; then
  dir=build-asan
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
tools/build.sh "$@"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 300
