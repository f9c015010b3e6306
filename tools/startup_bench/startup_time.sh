#!/usr/bin/env bash
# Start-up time of the built program on a virtual X screen (with the window
# manager the start-up tests use), as a user waits for it on a next start:
# from the exec of the program to its main window mapped on the screen,
# beside the same start with Qt's OpenGL integration off
# (QT_XCB_GL_INTEGRATION=none: no OpenGL driver is loaded at all, and the web
# views draw in software) and beside the floor (startup_floor: a main window
# with one plot and the program's start-up attributes, nothing else of the
# program), in the same run and in turns with them. A wrapper stamps the clock
# just before it execs the program; the program prints when its main window
# is mapped and when its first frame is painted (quorv12.app), the floor when
# its window is, with QT_MESSAGE_PATTERN's time since boot, the clock of the
# stamp.
#
# Each start runs in a home folder that an untimed start of the same kind left
# behind (its settings, and the shader caches of the OpenGL driver and of Qt).
# Prints every run, the medians in milliseconds from exec, their ratio and
# whether the start is within its bound (200 ms, or on a slower machine 1.3
# times the start without OpenGL integration), the ratio of the first frames
# to the floor's and whether it is within 1.2, and the machine's load average
# before and after: the figures are only comparable on a quiet machine or side
# by side, as here.
#
#   tools/startup_bench/startup_time.sh [build directory] [runs (5)]
set -euo pipefail

if [ "${1:-}" != "--inner" ]; then
  build=$(cd "${1:-build}" && pwd)
  for program in QuorV12 startup_floor; do
    [ -x "$build/bin/$program" ] || { echo "build $build/bin/$program first" >&2; exit 1; }
  done
  exec "$(dirname "$0")/../testing/xvfb-run.sh" -s "-screen 0 1280x800x24" "$0" --inner "$build/bin" "${2:-5}"
fi
program_folder=$2
runs=$3
# As the start script does: the web views' sandbox does not run as root.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

source "$(dirname "$0")/../testing/scratch-session.sh"
start_window_manager

# Execs its arguments after writing "<ms since boot> exec" to standard error.
stamp_and_exec=(python3 -c 'import os, sys, time
sys.stderr.write("%.3f exec\n" % (time.clock_gettime(time.CLOCK_MONOTONIC) * 1000))
sys.stderr.flush()
os.execv(sys.argv[1], sys.argv[1:])')

# Milliseconds since boot on the first line that holds the text, or nothing.
# Qt writes the time since boot in seconds.
ms_of() { { grep -m1 -F "$2" "$1" || true; } | awk '{ print $2 == "exec" ? $1 : $1 * 1000 }'; }

# One next start of a program (QuorV12, whose window is "main window", or
# startup_floor, "floor") with the OpenGL integration given (empty: Qt's own);
# prints "<mapped ms> <painted ms>", each from exec.
measure() { # <program> <window> <OpenGL integration>
  local home=$work/home-$RANDOM
  mkdir -p "$home/.config/QuorV12" "$home/run"
  chmod 700 "$home/run"
  printf '[record]\nfirstStartup=true\n' >"$home/.config/QuorV12/StateStorage.ini"
  start_once "$1" "$2" "$3" "$home" >/dev/null
  start_once "$1" "$2" "$3" "$home"
}

start_once() { # <program> <window> <OpenGL integration> <home folder>
  local program_name=$1 window=$2 home=$4 log
  log=$home/program.log
  : >"$log" # there before the first look at it
  local integration=()
  [ -z "$3" ] || integration=("QT_XCB_GL_INTEGRATION=$3")
  (cd "$program_folder" && env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" \
     XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" "${integration[@]}" \
     QT_LOGGING_RULES='quorv12.app.debug=true' \
     QT_MESSAGE_PATTERN='%{time boot} %{message}' "${stamp_and_exec[@]}" "./$program_name") >"$log" 2>&1 &
  local program=$!
  local deadline=$((SECONDS + 30))
  until grep -qF "[App] $window painted" "$log"; do
    [ $SECONDS -lt $deadline ] || { kill "$program"; echo "no first frame" >&2; tail -n 20 "$log" >&2; exit 1; }
    sleep 0.05
  done
  # The start goes on (the settings page, the web views' context, the first
  # look for loggers) before it is ended, so that what it leaves behind is a
  # whole start's.
  sleep 1
  kill "$program"
  wait "$program" 2>/dev/null || true
  local exec mapped painted
  exec=$(ms_of "$log" " exec")
  mapped=$(ms_of "$log" "[App] $window mapped")
  painted=$(ms_of "$log" "[App] $window painted")
  [ -n "$mapped" ] || { echo "no mapped line" >&2; tail -n 20 "$log" >&2; exit 1; }
  awk -v e="$exec" -v m="$mapped" -v p="$painted" 'BEGIN { printf "%.0f %.0f\n", m - e, p - e }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
results=$work/opengl.txt
without=$work/none.txt
floor=$work/floor.txt
: >"$results"
: >"$without"
: >"$floor"
for _ in $(seq "$runs"); do
  measure QuorV12 "main window" "" | tee -a "$results" |
    awk '{ printf "next start: main window mapped at %d ms, painted at %d ms after exec\n", $1, $2 }'
  measure QuorV12 "main window" none | tee -a "$without" |
    awk '{ printf "without OpenGL integration: main window mapped at %d ms, painted at %d ms after exec\n", $1, $2 }'
  measure startup_floor floor "" | tee -a "$floor" |
    awk '{ printf "floor: window mapped at %d ms, painted at %d ms after exec\n", $1, $2 }'
done
mapped=$(awk '{ print $1 }' "$results" | median)
mapped_without=$(awk '{ print $1 }' "$without" | median)
echo "next start: median mapped $mapped ms after exec (painted $(awk '{ print $2 }' "$results" | median) ms);" \
     "without OpenGL integration $mapped_without ms (painted $(awk '{ print $2 }' "$without" | median) ms);" \
     "$(awk -v m="$mapped" -v n="$mapped_without" 'BEGIN { printf "%.2f", m / n }') times; $runs runs each"
awk -v m="$mapped" -v n="$mapped_without" 'BEGIN {
  within = m <= 200 || m <= 1.3 * n
  printf "bound (200 ms, or 1.3 times the start without OpenGL integration: %.0f ms): %s\n", 1.3 * n,
         within ? "within" : "exceeded" }'
painted=$(awk '{ print $2 }' "$results" | median)
painted_floor=$(awk '{ print $2 }' "$floor" | median)
echo "floor: median mapped $(awk '{ print $1 }' "$floor" | median) ms after exec (painted $painted_floor ms);" \
     "the program's first frame $(awk -v p="$painted" -v f="$painted_floor" 'BEGIN { printf "%.2f", p / f }') times the floor's"
awk -v p="$painted" -v f="$painted_floor" 'BEGIN {
  printf "bound (1.2 times the floor'"'"'s first frame: %.0f ms): %s\n", 1.2 * f, p <= 1.2 * f ? "within" : "exceeded" }'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
