#!/usr/bin/env bash
# Runs a command on a virtual X screen of its own, as xvfb-run does, but with
# the display number chosen by Xvfb itself (-displayfd): tests that start at
# the same moment never pick the same number (xvfb-run -a can, and then one of
# them cannot connect). Ends the server afterwards; exits with the command's
# status. With -w, a window manager (openbox) runs on the screen first, so
# windows get their frames and are maximized as on a desktop.
# With -d, the screen says it has that many dots per inch (Xft.dpi), as a
# desktop scaled above 100 % does.
# Usage: xvfb-run.sh [-s "<server arguments>"] [-d <dpi>] [-w] <command> [arguments...]
set -euo pipefail
server_args="-screen 0 1280x800x24"
if [ "${1:-}" = "-s" ]; then
  server_args=$2
  shift 2
fi
dpi=
if [ "${1:-}" = "-d" ]; then
  dpi=$2
  shift 2
fi
window_manager=
if [ "${1:-}" = "-w" ]; then
  window_manager=openbox
  shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [-s \"<server arguments>\"] [-d <dpi>] [-w] <command> [arguments...]" >&2; exit 2; }
# A screen of another dpi keeps what is said of it after its first client (the
# resource loader) has gone.
[ -z "$dpi" ] || server_args="$server_args -noreset"

work=$(mktemp -d)
xvfb=
wm=
cleanup() {
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck disable=SC2086 # the server arguments are words
Xvfb -displayfd 3 $server_args -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "xvfb-run.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
if [ -n "$dpi" ]; then
  printf 'Xft.dpi:\t%s\n' "$dpi" | xrdb -nocpp -merge
fi
if [ -n "$window_manager" ]; then
  # Running once it names itself on the root window. One that ends before
  # (on a loaded machine it can fail to open the display the server has just
  # opened) is started again, three times at most.
  for _ in 1 2 3; do
    "$window_manager" --sm-disable >"$work/wm.log" 2>&1 &
    wm=$!
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      kill -0 "$wm" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$wm" 2>/dev/null && break
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { cat "$work/wm.log" >&2; echo "xvfb-run.sh: $window_manager did not start" >&2; exit 1; }
fi
status=0
"$@" || status=$?
exit "$status"
