#!/usr/bin/env bash
# The main window's load while it collects (build/bin/collection_load): two
# simulated loggers of four sensors each (loggersim --sensors 30,7,10,1), every
# variable against time on the line-chart page (eight curves), one run of a
# minute at 10 ms (100 Hz x 8 channels), one at 1 ms (1 kHz x 8), repeated
# (measured for 55 s of each minute, from its first points),
# on a virtual X screen with the window manager the start-up tests use; each
# run in a program folder and home of its own. Prints every run's line and
# the medians per interval: the process's processor time in % of one core
# (every thread), the main thread's, and the lateness of a 50 ms timer on the
# window's event loop (median, 99th percentile, worst, in ms). The machine's
# load average is printed before and after: the figures are only comparable
# on a quiet machine or side by side on the same one.
#
#   tools/collection_load/collection_load.sh [build directory] [runs (3)] [seconds (55)]
set -euo pipefail

if [ "${1:-}" != "--inner" ]; then
  build=$(cd "${1:-build}" && pwd)
  for program in collection_load loggersim; do
    [ -x "$build/bin/$program" ] || { echo "build $build/bin/$program first" >&2; exit 1; }
  done
  exec "$(dirname "$0")/../testing/xvfb-run.sh" -s "-screen 0 1280x800x24" "$0" --inner "$build/bin" \
    "${2:-3}" "${3:-55}"
fi
bin=$2
runs=$3
seconds=$4
# As the start script does: the web views' sandbox does not run as root.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

source "$(dirname "$0")/../testing/scratch-session.sh"
start_window_manager

# One run; prints the driver's last line.
run() { # <interval ms>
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
     QUORV12_SIMULATED_LOGGER=1 "$bin/collection_load" --interval-ms "$1" --seconds "$seconds") \
     >"$folder/driver.log" 2>&1 || status=$?
  kill "${loggers[@]}" 2>/dev/null || true
  wait "${loggers[@]}" 2>/dev/null || true
  if [ "$status" -ne 0 ]; then
    echo "interval $1 ms: the run failed ($status)" >&2
    tail -n 5 "$folder/driver.log" >&2
    return 1
  fi
  tail -n 1 "$folder/driver.log"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { tr ' ' '\n' | sed -n "s/^$1=//p"; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) processors)"
for interval in 10 1; do
  results=$work/results-$interval.txt
  : >"$results"
  for _ in $(seq "$runs"); do
    run "$interval" | tee -a "$results"
  done
  printf 'interval %s ms, median of %s: cpu %s %%, main thread %s %%, lateness p50 %s ms, p99 %s ms, worst %s ms\n' \
    "$interval" "$runs" \
    "$(field cpu_percent <"$results" | median)" "$(field main_percent <"$results" | median)" \
    "$(field late_ms_p50 <"$results" | median)" "$(field late_ms_p99 <"$results" | median)" \
    "$(field late_ms_max <"$results" | median)"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
