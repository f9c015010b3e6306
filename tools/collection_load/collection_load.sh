#!/usr/bin/env bash
# The main window's load at rest and while it collects (build/bin/
# collection_load), beside its floors measured in the same run and
# alternating with it (build/bin/collection_floor: a bare main window with
# one plot, fed by the same loggers through the same library, its curves
# drawn in the look the program gives a new curve, a line with dots, and
# once more with lines alone). Two simulated loggers of four sensors each
# (loggersim --sensors 30,7,10,1); first at rest (the start page with the
# loggers' sensors, nothing collected; measured for 20 s before each 10 ms
# run), then every variable against time on the line-chart page (eight
# curves), one run of a minute at 10 ms (100 Hz x 8 channels), one at 1 ms
# (1 kHz x 8), repeated (measured for 55 s of each minute, from its first
# points), on a virtual X screen with the window manager the start-up tests
# use; each run in a program folder and home of its own. Prints every run's
# line and the medians per phase: the process's processor time in % of one
# core (every thread), the main thread's, the lateness of a 50 ms timer on
# the window's event loop (median, 99th percentile, worst, in ms), the
# longest the window took to answer a window manager's ping sent every 20 ms
# from outside (build/bin/wm_ping) and the resident memory at the end. The
# machine's load average is printed before and after each phase: the figures
# are only comparable on a quiet machine or side by side on the same one.
#
#   tools/collection_load/collection_load.sh [build directory] [runs (3)] [seconds (55)] [rest seconds (20)]
#
# INTERVALS="1" (the intervals in ms, "10 1" by default) runs only those.
set -euo pipefail

if [ "${1:-}" != "--inner" ]; then
  build=$(cd "${1:-build}" && pwd)
  for program in collection_load collection_floor loggersim wm_ping; do
    [ -x "$build/bin/$program" ] || { echo "build $build/bin/$program first" >&2; exit 1; }
  done
  exec "$(dirname "$0")/../testing/xvfb-run.sh" -s "-screen 0 1280x800x24" "$0" --inner "$build/bin" \
    "${2:-3}" "${3:-55}" "${4:-20}"
fi
bin=$2
runs=$3
seconds=$4
rest_seconds=$5
# As the start script does: the web views' sandbox does not run as root.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

source "$(dirname "$0")/../testing/scratch-session.sh"
start_window_manager

# One run of a driver; prints its phase lines.
run() { # <interval ms> <rest seconds> <driver> [its options]
  local folder=$work/run-$RANDOM ptys=() loggers=()
  mkdir -p "$folder/program" "$folder/home/.config" "$folder/home/run"
  chmod 700 "$folder/home/run"
  for file in sensors.db usbNameInfo.dat expNameInfo.dat bleNameInfo.dat color_0.xml config.ini; do
    [ -e "$bin/$file" ] && ln -s "$bin/$file" "$folder/program/$file"
  done
  for n in 1 2; do
    "$bin/loggersim" --sensors 30,7,10,1 --rate 10 --seed "$n" >"$folder/loggersim$n.out" 2>/dev/null &
    loggers+=($!)
  done
  for n in 1 2; do
    for _ in $(seq 100); do [ -s "$folder/loggersim$n.out" ] && break; sleep 0.05; done
    ptys+=("$(head -n 1 "$folder/loggersim$n.out")")
  done
  printf '[SerialPort]\nExtraPorts=%s,%s\n' "${ptys[0]}" "${ptys[1]}" >"$folder/program/SerialPort.ini"
  local status=0
  (cd "$folder/program" && HOME=$folder/home XDG_CONFIG_HOME=$folder/home/.config \
     XDG_DATA_HOME=$folder/home/data XDG_CACHE_HOME=$folder/home/cache XDG_RUNTIME_DIR=$folder/home/run \
     QUORV12_SIMULATED_LOGGER=1 "$bin/$3" "${@:4}" --interval-ms "$1" --seconds "$seconds" --rest-seconds "$2" \
       --pinger "$bin/wm_ping") >"$folder/driver.log" 2>&1 || status=$?
  kill "${loggers[@]}" 2>/dev/null || true
  wait "${loggers[@]}" 2>/dev/null || true
  if [ "$status" -ne 0 ]; then
    echo "$3 ${*:4}, interval $1 ms: the run failed ($status)" >&2
    tail -n 5 "$folder/driver.log" >&2
    return 1
  fi
  grep '^phase=' "$folder/driver.log"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { tr ' ' '\n' | sed -n "s/^$1=//p"; }

summary() { # <label> <file of phase lines>
  printf '%s, median of %s: cpu %s %%, main thread %s %%, lateness p50 %s ms, p99 %s ms, worst %s ms;' \
    "$1" "$(wc -l <"$2")" \
    "$(field cpu_percent <"$2" | median)" "$(field main_percent <"$2" | median)" \
    "$(field late_ms_p50 <"$2" | median)" "$(field late_ms_p99 <"$2" | median)" \
    "$(field late_ms_max <"$2" | median)"
  printf ' ping p99 %s ms, longest unanswered %s ms (worst run %s ms); %s MB resident\n' \
    "$(field ping_ms_p99 <"$2" | median)" "$(field ping_ms_max <"$2" | median)" \
    "$(field ping_ms_max <"$2" | sort -n | tail -n 1)" "$(field rss_mb <"$2" | median)"
}

load() { cut -d' ' -f1-3 /proc/loadavg; }

# The measured window, its floor in the program's look and with lines alone.
labels=(program floor floor-lines)
drivers=("collection_load" "collection_floor" "collection_floor --lines-only")
names=("main window" "floor (a plot, line and dots)" "floor (a plot, lines alone)")

echo "load average before: $(load) ($(nproc) processors)"
for interval in ${INTERVALS:-10 1}; do
  rest=0
  [ "$interval" = 10 ] && rest=$rest_seconds
  for label in "${labels[@]}"; do
    : >"$work/$label-rest.txt"
    : >"$work/$label-run.txt"
  done
  for _ in $(seq "$runs"); do
    for i in "${!labels[@]}"; do
      label=${labels[$i]}
      # A run that fails is left out (its lines say why).
      # shellcheck disable=SC2086 # a driver and its options
      run "$interval" "$rest" ${drivers[$i]} >"$work/last.raw" || continue
      sed "s/^/$label /" "$work/last.raw" | tee "$work/last.txt"
      sed -n "s/^$label phase=rest //p" "$work/last.txt" >>"$work/$label-rest.txt"
      sed -n "s/^$label phase=run //p" "$work/last.txt" >>"$work/$label-run.txt"
    done
  done
  if [ "$rest" -gt 0 ]; then
    for i in "${!labels[@]}"; do summary "at rest, ${names[$i]}" "$work/${labels[$i]}-rest.txt"; done
  fi
  for i in "${!labels[@]}"; do
    summary "interval $interval ms, ${names[$i]}" "$work/${labels[$i]}-run.txt"
  done
  echo "load average after the $interval ms runs: $(load)"
done
