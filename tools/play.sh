#!/usr/bin/env bash
# Sets up, builds and starts Korvane: the windowed edition where a display is
# available, the text edition otherwise, or the edition named (korvane or
# korvtext).
set -euo pipefail
usage="usage: tools/play.sh [korvane|korvtext]"
if [ $# -gt 1 ]; then
  echo "$usage" >&2
  exit 2
fi
program=${1:-}
case "$program" in
  korvane|korvtext|'') ;;
  -h|--help) echo "$usage"; exit 0 ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
if [ -z "$program" ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then program=korvane; else program=korvtext; fi
fi
cd "$(dirname "$0")/.."
# The first run installs and builds for a minute or more, so its progress
# shows: on standard error, leaving standard output to the game.
tools/build.sh >&2
if [ ! -x "build/$program" ]; then
  echo "$program is not built yet" >&2
  exit 1
fi
echo "Starting build/$program" >&2
exec "build/$program"
