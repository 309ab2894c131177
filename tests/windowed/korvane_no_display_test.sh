#!/usr/bin/env bash
# korvane without a display to connect to: one line on standard error, status 1.
# Usage: korvane_no_display_test.sh KORVANE
set -uo pipefail
korvane=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
check() { # description, then the environment changes for env
  local what=$1
  shift
  local err status
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 20 "$korvane" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 1 ] || fail "$what: status $status"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$what: not one line: $err"
  case "$err" in *display*) ;; *) fail "$what: unclear message: $err" ;; esac
}
check "no display at all"
check "a display that is not there" DISPLAY=:4711
check "a platform that cannot start" QT_QPA_PLATFORM=xcb DISPLAY=:4711
echo "PASS"
