#!/usr/bin/env bash
# Builds a source with every public header of the kit, which must succeed,
# and the same with <QWidget>, which must fail for want of that header.
set -uo pipefail
cmake=$1
dir=$2

if ! out=$("$cmake" --build "$dir" --target kit_boundary_kit_only 2>&1); then
  printf '%s\n' "$out"
  echo "FAIL: the kit's public headers do not build without Qt"
  exit 1
fi
if out=$("$cmake" --build "$dir" --target kit_boundary_kit_and_qt 2>&1); then
  echo "FAIL: a source that includes <QWidget> built against the kit"
  exit 1
fi
if ! grep -Eq "QWidget: No such file or directory|'QWidget' file not found" <<<"$out"; then
  printf '%s\n' "$out"
  echo "FAIL: the build failed, but not for want of <QWidget>"
  exit 1
fi
echo "kit_qt_boundary: public headers build alone; <QWidget> is out of reach"
