# Sourced by the tests that run korvane under Xvfb: starts a private X
# server, exports DISPLAY, and cleans up on exit. Defines fail, and
# korvane_pid for the caller to set.
work=$(mktemp -d)
xvfb_pid=
korvane_pid=
cleanup() {
  [ -n "$korvane_pid" ] && kill "$korvane_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/korvane.log" ] && cat "$work/korvane.log" >&2
  exit 1
}

# Xvfb picks a free display number and writes it to the descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work"
