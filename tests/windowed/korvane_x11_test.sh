#!/usr/bin/env bash
# Plays korvane under Xvfb: a click on vertex (0, 0) checks it, a screenshot
# shows its ring in a checked colour, and a window manager's close request
# ends the program with status 0.
# Usage: korvane_x11_test.sh KORVANE WM_DELETE_WINDOW_HELPER
set -euo pipefail
korvane=$1
wm_delete=$2
. "$(dirname "$0")/xvfb_session.sh"

"$korvane" >"$work/korvane.log" 2>&1 &
korvane_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Korvane$' | head -1)
[ -n "$window" ] || fail "no window titled Korvane"
sleep 1

pixel() { # x y: the colour of a screen pixel as "r,g,b"
  import -window root "$work/screen.png"
  convert "$work/screen.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

# The client area starts at 100, 100 and is 600 wide, so column 0 stands at
# x = 160. The board's background starts below the menu bar, if any; row 0
# lies two thirds of a row spacing below it.
import -window root "$work/screen.png"
top=$(convert "$work/screen.png" -crop 1x480+160+100 +repage txt:- |
  awk -F'[:,() ]+' '/#3F007F/ && !found { print $2; found = 1 }')
[ -n "$top" ] || fail "no board background below 160, 100"
top=$((100 + top))
height=$((580 - top))
dy=$((height / 8))
cy=$((top + 2 * dy / 3))
r=$(((dy < 60 ? dy : 60) / 5))
[ "$(pixel $((160 + r)) "$cy")" = "255,255,255" ] || fail "no white ring at $((160 + r)),$cy"

xdotool mousemove 160 "$cy" click 1
sleep 1
ring=$(pixel $((160 + r)) "$cy")
case "$ring" in
  "255,255,0" | "0,255,255") ;;
  *) fail "vertex (0, 0) not checked: ring $ring" ;;
esac

"$wm_delete" "$window"
for _ in $(seq 100); do kill -0 "$korvane_pid" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$korvane_pid" || status=$?
korvane_pid=
[ "$status" -eq 0 ] || fail "korvane ended with status $status"
echo "PASS"
