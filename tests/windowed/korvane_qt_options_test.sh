#!/usr/bin/env bash
# Qt's own command-line options change nothing: korvane started with them
# shows the same window as without them, titled "Korvane", at 100, 100, 600
# by 480.
# Usage: korvane_qt_options_test.sh KORVANE
set -euo pipefail
korvane=$1
. "$(dirname "$0")/xvfb_session.sh"

# The place and size of the window titled Korvane, as "x,y widthxheight".
shown_geometry() {
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Korvane$' | head -1)
  [ -n "$window" ] || fail "no window titled Korvane: $*"
  sleep 0.5
  xwininfo -id "$window" | awk '
    /Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF }
    /Height:/ { h = $NF }
    END { print x "," y " " w "x" h }'
}

run() { # the arguments to start korvane with
  "$korvane" "$@" >"$work/korvane.log" 2>&1 &
  korvane_pid=$!
  geometry=$(shown_geometry "$@")
  if xdotool search --name '^Other$' >/dev/null 2>&1; then
    fail "a window titled Other: $*"
  fi
  kill "$korvane_pid"
  wait "$korvane_pid" 2>/dev/null || true
  korvane_pid=
  echo "$geometry"
}

echo "QMainWindow { background: red; }" >"$work/red.qss"
plain=$(run)
[ "$plain" = "100,100 600x480" ] || fail "without options the window is at $plain"
with_options=$(run -qwindowtitle Other -qwindowgeometry 300x250+10+10 -reverse \
  -style windows -stylesheet "$work/red.qss")
[ "$with_options" = "$plain" ] || fail "with Qt's options the window is at $with_options"
echo "PASS"
