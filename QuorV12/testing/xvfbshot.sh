#!/usr/bin/env bash
# Runs a screenshot program on a virtual X screen of its own and checks the
# screenshot's size and content; the PNG stays where the program wrote it.
# The program takes the PNG file as its first argument, then any further
# arguments given here.
# Usage: xvfbshot.sh <program> <png file> [arguments...]
set -euo pipefail
program=$1
mkdir -p "$(dirname "$2")"
shot=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
width=1280
height=800

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$program" "$shot" "${@:3}"

size=$(identify -format '%wx%h' "$shot")
[ "$size" = "${width}x${height}" ] || { echo "FAIL: screenshot is $size" >&2; exit 1; }
colours=$(identify -format '%k' "$shot")
[ "$colours" -ge 16 ] || { echo "FAIL: screenshot has only $colours colours" >&2; exit 1; }
echo "screenshot $shot: $size, $colours colours"
