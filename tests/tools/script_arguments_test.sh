#!/usr/bin/env bash
# The scripts in tools/ turn down an argument they do not know: the usage
# line on standard error, status 2, and nothing installed, configured or built.
# Usage: script_arguments_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Should a script go on after all, these take the place of what it would run
# and leave a mark instead of installing or building anything.
mkdir "$work/bin"
for tool in apt-get sudo dpkg-query cmake ctest clang-format; do
  printf '#!/bin/sh\necho %s >>"%s/ran"\nexit 97\n' "$tool" "$work" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done
export PATH="$work/bin:$PATH"

failures=0
expect_refusal() { # USAGE SCRIPT ARGUMENT...
  local usage=$1
  shift
  "$source_dir/$1" "${@:2}" >"$work/out" 2>"$work/err"
  local status=$?
  local problem=
  if [ "$status" -ne 2 ]; then
    problem="status $status, not 2"
  elif [ "$(cat "$work/err")" != "$usage" ]; then
    problem="standard error is not the usage line: $(cat "$work/err")"
  elif [ -s "$work/out" ]; then
    problem="wrote to standard output: $(cat "$work/out")"
  elif [ -e "$work/ran" ]; then
    problem="went on to run $(tr '\n' ' ' <"$work/ran")"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: $* -- $problem"
    failures=$((failures + 1))
  else
    echo "ok: $*"
  fi
  rm -f "$work/ran"
}

test_usage="usage: tools/test.sh [--sanitize]"
build_usage="usage: tools/build.sh [--sanitize] [--werror]"
play_usage="usage: tools/play.sh [korvane|korvtext]"

expect_refusal "$test_usage" tools/test.sh --sanitise
expect_refusal "$test_usage" tools/test.sh --sanitize --werror
expect_refusal "$test_usage" tools/test.sh build
expect_refusal "$build_usage" tools/build.sh --bogus
expect_refusal "$build_usage" tools/build.sh --sanitize extra
expect_refusal "$play_usage" tools/play.sh --bogus
expect_refusal "$play_usage" tools/play.sh korvtxt
expect_refusal "$play_usage" tools/play.sh korvtext korvane

[ "$failures" -eq 0 ]
