#!/usr/bin/env bash
# Start-up time of the built program on a virtual X screen (with the window
# manager the start-up test uses): five next starts (main window) and five
# first starts (guide), each in an empty home folder. The program prints when
# its event loop starts and when a window is first painted (quorv12.app); with
# QT_MESSAGE_PATTERN those lines carry the time since the process started.
# Prints every run and the medians in milliseconds, and the program's resident
# memory one second after its window was painted (no logger connected).
#
#   tools/startup_bench/startup_time.sh [build directory]
set -euo pipefail

if [ "${1:-}" != "--inner" ]; then
  build=$(cd "${1:-build}" && pwd)
  [ -x "$build/bin/QuorV12" ] || { echo "build $build/bin/QuorV12 first" >&2; exit 1; }
  exec "$(dirname "$0")/../testing/xvfb-run.sh" -s "-screen 0 1280x800x24" "$0" --inner "$build/bin"
fi
program_folder=$2
runs=5
# As the start script does: the web views' sandbox does not run as root.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

source "$(dirname "$0")/../testing/scratch-session.sh"
start_window_manager

# Seconds since the process started on the line that holds the text, or
# nothing.
time_of() { grep -m1 -F "$2" "$1" | awk '{print $1}'; }

# One start; prints "<event loop ms> <painted ms> <resident MB>" of the
# window named.
measure() { # <first start: yes|no> <window name>
  local home=$work/home-$RANDOM log
  mkdir -p "$home/.config/QuorV12" "$home/run"
  chmod 700 "$home/run"
  if [ "$1" = no ]; then
    printf '[record]\nfirstStartup=true\n' >"$home/.config/QuorV12/StateStorage.ini"
  fi
  log=$home/program.log
  : >"$log" # there before the first look at it
  (cd "$program_folder" && HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run \
     QT_LOGGING_RULES='quorv12.app.debug=true' \
     QT_MESSAGE_PATTERN='%{time process} %{message}' exec ./QuorV12) >"$log" 2>&1 &
  local program=$!
  local deadline=$((SECONDS + 30))
  until grep -qF "[App] $2 painted" "$log" && grep -qF "[App] event loop starts" "$log"; do
    [ $SECONDS -lt $deadline ] || { kill "$program"; echo "no '$2 painted' line" >&2; tail -n 20 "$log" >&2; exit 1; }
    sleep 0.05
  done
  sleep 1
  local resident
  resident=$(awk '/^VmRSS:/ { printf "%.0f", $2 / 1024 }' "/proc/$program/status")
  kill "$program"
  wait "$program" 2>/dev/null || true
  local loop painted
  loop=$(time_of "$log" "[App] event loop starts")
  painted=$(time_of "$log" "[App] $2 painted")
  awk -v l="$loop" -v p="$painted" -v r="$resident" 'BEGIN { printf "%.0f %.0f %s\n", l * 1000, p * 1000, r }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

report() { # <first start> <window name> <label>
  local results=$work/$3.txt
  : >"$results"
  for _ in $(seq "$runs"); do
    measure "$1" "$2" | tee -a "$results" | awk -v w="$3" '{ printf "%s: event loop at %d ms, painted at %d ms after the process started, %d MB resident\n", w, $1, $2, $3 }'
  done
  echo "$3: median painted $(awk '{ print $2 }' "$results" | median) ms after the process started," \
       "$(awk '{ d = $2 - $1; print d < 0 ? 0 : d }' "$results" | median) ms after the event loop started," \
       "$(awk '{ print $3 }' "$results" | median) MB resident"
}

report no "main window" "main window"
report yes "guide" "first-start guide"
