#!/usr/bin/env bash
# Sets up, builds and starts Korvane: the windowed edition where a display is
# available, the text edition otherwise, or the edition named (korvane or
# korvtext).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh >/dev/null
program=${1:-}
if [ -z "$program" ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then program=korvane; else program=korvtext; fi
fi
case "$program" in
  korvane|korvtext) ;;
  *) echo "usage: tools/play.sh [korvane|korvtext]" >&2; exit 2 ;;
esac
if [ ! -x "build/$program" ]; then
  echo "$program is not built yet" >&2
  exit 1
fi
exec "build/$program"
