#!/usr/bin/env bash
# Start-up time of the built program on a virtual X screen (with the window
# manager the start-up test uses), as a user waits for it: from the exec of
# the program to its first window mapped and its first frame painted. A
# wrapper stamps the clock just before it execs the program; the program
# prints when its event loop starts and when a window's first frame is out
# (quorv12.app), with QT_MESSAGE_PATTERN's time since boot, the clock of the
# stamp. Beside it, in the same run and alternating with it, the floor:
# build/bin/startup_floor, a main window with one plot and nothing else,
# shown maximised as the main window is.
#
# Runs (11 by default) of a next start (main window) and of a first start
# (guide), each followed by a start of the floor. A first start runs in an
# empty home folder; a next start in one that an untimed start of the same
# program left behind (its settings, and the shader caches of the OpenGL
# driver and of Qt that the main window's first frame reads). Prints every
# run, the medians in milliseconds from exec, the program's resident memory
# one second after its window was painted (no logger connected), and the
# machine's load average before and after: the figures are only comparable on
# a quiet machine or side by side.
#
#   tools/startup_bench/startup_time.sh [build directory] [runs]
set -euo pipefail

if [ "${1:-}" != "--inner" ]; then
  build=$(cd "${1:-build}" && pwd)
  for program in QuorV12 startup_floor; do
    [ -x "$build/bin/$program" ] || { echo "build $build/bin/$program first" >&2; exit 1; }
  done
  exec "$(dirname "$0")/../testing/xvfb-run.sh" -s "-screen 0 1280x800x24" "$0" --inner "$build/bin" "${2:-11}"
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

# One start (a first or a next one) of `program` until the line `painted`
# shows; prints "<event loop ms> <painted ms> <resident MB>", each time from
# exec (the floor has no event loop line: 0).
measure() { # <program> <first start: yes|no> <painted line>
  local home=$work/home-$RANDOM
  mkdir -p "$home/.config/QuorV12" "$home/run"
  chmod 700 "$home/run"
  if [ "$2" = no ]; then
    printf '[record]\nfirstStartup=true\n' >"$home/.config/QuorV12/StateStorage.ini"
    start_once "$1" "$home" "$3" >/dev/null
  fi
  start_once "$1" "$home" "$3"
}

start_once() { # <program> <home folder> <painted line>
  local home=$2 log
  log=$home/program.log
  : >"$log" # there before the first look at it
  (cd "$program_folder" && HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run \
     XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
     QT_LOGGING_RULES='quorv12.app.debug=true' \
     QT_MESSAGE_PATTERN='%{time boot} %{message}' "${stamp_and_exec[@]}" "./$1") >"$log" 2>&1 &
  local program=$!
  local deadline=$((SECONDS + 30))
  until grep -qF "$3" "$log"; do
    [ $SECONDS -lt $deadline ] || { kill "$program"; echo "no '$3' line" >&2; tail -n 20 "$log" >&2; exit 1; }
    sleep 0.05
  done
  sleep 1
  local resident
  resident=$(awk '/^VmRSS:/ { printf "%.0f", $2 / 1024 }' "/proc/$program/status")
  kill "$program"
  wait "$program" 2>/dev/null || true
  local exec loop painted
  exec=$(ms_of "$log" " exec")
  loop=$(ms_of "$log" "[App] event loop starts")
  painted=$(ms_of "$log" "$3")
  awk -v e="$exec" -v l="${loop:-$exec}" -v p="$painted" -v r="$resident" \
    'BEGIN { printf "%.0f %.0f %s\n", l - e, p - e, r }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

report() { # <first start> <window name> <label>
  local results=$work/$3.txt floor=$work/$3-floor.txt
  : >"$results"
  : >"$floor"
  for _ in $(seq "$runs"); do
    measure QuorV12 "$1" "[App] $2 painted" | tee -a "$results" |
      awk -v w="$3" '{ printf "%s: event loop at %d ms, painted at %d ms after exec, %d MB resident\n", w, $1, $2, $3 }'
    measure startup_floor no "[App] floor painted" | tee -a "$floor" |
      awk '{ printf "floor: painted at %d ms after exec, %d MB resident\n", $2, $3 }'
  done
  local painted floor_painted
  painted=$(awk '{ print $2 }' "$results" | median)
  floor_painted=$(awk '{ print $2 }' "$floor" | median)
  echo "$3: median painted $painted ms after exec (floor $floor_painted ms," \
       "$(awk -v p="$painted" -v f="$floor_painted" 'BEGIN { printf "%.2f", p / f }') times the floor);" \
       "event loop at $(awk '{ print $1 }' "$results" | median) ms; $(awk '{ print $3 }' "$results" | median) MB" \
       "resident (floor $(awk '{ print $3 }' "$floor" | median) MB); $runs runs each"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
report no "main window" "main window"
report yes "guide" "first-start guide"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
