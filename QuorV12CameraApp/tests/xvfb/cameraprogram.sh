#!/usr/bin/env bash
# The built camera program started as a user starts it, on a virtual X screen
# of its own, on Qt's own media back end (no simulated camera):
#   1. without arguments it ends with 1 and shows no window;
#   2. with the main program's four arguments it shows its window, titled by
#      windowsTitle=, at its normal size;
#   3. a second start ends with 0 and the first window stays the only one.
# The screenshot of 2 is checked for size and content and kept.
# Usage: cameraprogram.sh <program> <screenshot folder>
set -euo pipefail
if [ "${1:-}" != "--inner" ]; then
  program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
  mkdir -p "$2"
  exec "$(dirname "$0")/../../../tools/testing/xvfb-run.sh" -s "-screen 0 1280x800x24" "$0" --inner "$program" "$(cd "$2" && pwd)"
fi
program=$2
shots=$3
. "$(dirname "$0")/../../../scripts/tests/program-folder.sh"

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Its own home, configuration, runtime and temporary folders: the
# single-instance lock and socket live there.
isolate_user "$work"
unset QUORV12_SIMULATED_CAMERA
mkdir -p "$work/videos" "$work/pictures"
title="QuorV12 camera test"
arguments=("VideoPath=$work/videos" "ImagePath=$work/pictures" "windowsTitle=$title" "language=zh")

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do echo "--- $(basename "$log")"; tail -n 20 "$log"; done >&2
  exit 1
}
# The program's top-level windows (children of the root, indented by five),
# from the whole tree (read whole first: grep ending a pipe early would fail
# it under pipefail).
camera_windows() {
  local tree
  tree=$(xwininfo -root -tree 2>/dev/null || true)
  grep -cE '^     0x[0-9a-f]+ ".*": \("QuorV12CameraApp" "QuorV12CameraApp"\)' <<<"$tree" || true
}
titled_window() {
  local tree
  tree=$(xwininfo -root -tree 2>/dev/null || true)
  grep -q "\"$title\": (\"QuorV12CameraApp\"" <<<"$tree"
}

# 1. A start by hand, without arguments.
set +e
(cd "$work" && timeout 20 "$program") >"$work/no-arguments.log" 2>&1
code=$?
set -e
[ $code -eq 1 ] || fail "a start without arguments ended with $code"
[ "$(camera_windows)" -eq 0 ] || fail "a start without arguments showed a window"

# 2. The main program's start.
(cd "$work" && exec "$program" "${arguments[@]}") >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")
wait_for 20 titled_window || fail "the camera window did not appear"
shot=$shots/camera-program-real-back-end.png
# Drawn (later on a busy machine): the screenshot shows its colours.
drawn() { import -window root "$shot" && [ "$(identify -format '%k' "$shot")" -ge 16 ]; }
wait_for 20 drawn || fail "screenshot has only $(identify -format '%k' "$shot") colours"
size=$(identify -format '%wx%h' "$shot")
[ "$size" = "1280x800" ] || fail "screenshot is $size"
colours=$(identify -format '%k' "$shot")
echo "camera window: $shot ($size, $colours colours)"

# 3. A second start while it runs; the first copy acknowledged it once it
# ends, and still answers a third one (a copy taking its place would show a
# window of its own and not end).
start_again() { # <name>
  local code=0
  (cd "$work" && timeout 20 "$program" "${arguments[@]}") >"$work/$1.log" 2>&1 || code=$?
  [ $code -eq 0 ] || fail "the $1 start ended with $code"
}
start_again second
start_again third
kill -0 "$first" || fail "the first copy ended"
[ "$(camera_windows)" -eq 1 ] || fail "$(camera_windows) camera windows after the second start"
echo "camera program under Xvfb: passed"
