#!/usr/bin/env bash
# Runs a command on a virtual X screen of its own, as xvfb-run does, but with
# the display number chosen by Xvfb itself (-displayfd): tests that start at
# the same moment never pick the same number (xvfb-run -a can, and then one of
# them cannot connect). Ends the server afterwards; exits with the command's
# status. With -w, a window manager (openbox) runs on the screen first, so
# windows get their frames and are maximized as on a desktop. With -d, the
# screen says it has that many dots per inch (Xft.dpi), as a desktop scaled
# above 100 % does. With -m, the screen is split into monitors (RandR
# monitors, which Qt's xcb shows as screens of their own and the window
# manager as heads): a list of
# <width>x<height>+<x>+<y>, the one ending in "*" the primary, e.g. a laptop
# beside a projector: -m "1366x768+0+0* 1280x720+1366+0" on a 2646 x 768
# screen. Monitors are set before the window manager starts. With -a, the
# command runs on a session bus of its own (dbus-run-session), where the
# AT-SPI bus launcher starts the accessibility bus, with Qt's bridge to it
# on, so that its tree can be read from outside as a screen reader reads it.
# Usage: xvfb-run.sh [-s "<server arguments>"] [-d <dpi>] [-m "<monitors>"] [-a] [-w] <command> [arguments...]
set -euo pipefail
server_args="-screen 0 1280x800x24"
if [ "${1:-}" = "-s" ]; then
  server_args=$2
  shift 2
fi
dpi=
if [ "${1:-}" = "-d" ]; then
  dpi=$2
  # What is said of the screen stays only while a client is connected: the
  # server would reset between the commands that say it.
  server_args="$server_args -noreset"
  shift 2
fi
monitors=
if [ "${1:-}" = "-m" ]; then
  monitors=$2
  server_args="$server_args -noreset"
  shift 2
fi
readers=()
if [ "${1:-}" = "-a" ]; then
  # Without a session bus to start the tree is read through Qt's interfaces.
  ! command -v dbus-run-session >/dev/null || readers=(dbus-run-session -- env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
  shift
fi
window_manager=
if [ "${1:-}" = "-w" ]; then
  window_manager=openbox
  shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [-s \"<server arguments>\"] [-d <dpi>] [-m \"<monitors>\"] [-a] [-w] <command> [arguments...]" >&2; exit 2; }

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
if [ -n "$monitors" ]; then
  # The screen's one output goes to the primary monitor; sizes in mm at 96 dpi.
  number=0
  for monitor in $monitors; do
    geometry=${monitor%\*}
    output=none
    [ "$geometry" = "$monitor" ] || output=screen
    [[ $geometry =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] ||
      { echo "xvfb-run.sh: monitor $monitor is not <width>x<height>+<x>+<y>" >&2; exit 2; }
    width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]}
    xrandr --setmonitor "monitor$number" \
      "$width/$((width * 254 / 960))x$height/$((height * 254 / 960))+${BASH_REMATCH[3]}+${BASH_REMATCH[4]}" \
      "$output" >/dev/null
    number=$((number + 1))
  done
  xrandr --output screen --primary
  [ "$(xrandr --listmonitors | head -n1)" = "Monitors: $number" ] ||
    { xrandr --listmonitors >&2; echo "xvfb-run.sh: the monitors were not set" >&2; exit 1; }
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
"${readers[@]}" "$@" || status=$?
exit "$status"
