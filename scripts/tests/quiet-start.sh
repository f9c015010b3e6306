#!/usr/bin/env bash
# The console of a start with the simulated logger (offscreen):
#   1. by default, over the first 8 s of a first start and of a later one,
#      at most 5 lines (warnings, errors and the listener's address): no
#      per-sensor line ("read sensorID:"), no line of the data-processing
#      library (e.g. "makeCmdData" for each command frame), no debug line;
#   2. QT_LOGGING_RULES brings back the sensor lines, and only those;
#   3. ORV_DEBUG=1 brings back the library's lines, and only those;
#   4. LOGGERSIM_ARGUMENTS reaches the simulated logger: with "--model 14"
#      the program finds the dynamics cart.
# Standard output carries only the start script's own line in every case.
# Usage: quiet-start.sh <build/bin>
set -euo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
start=$here/../start-program.sh
. "$here/program-folder.sh"

work=$(mktemp -d)
group=
stop_group() {
  [ -n "$group" ] || return 0
  kill -- -"$group" 2>/dev/null || true
  wait "$group" 2>/dev/null || true
  group=
}
trap 'stop_group; rm -rf "$work"' EXIT
folder=$work/program
make_program_folder "$bin" "$folder"
isolate_user "$work"
export QT_QPA_PLATFORM=offscreen
unset QT_LOGGING_RULES ORV_DEBUG

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.out "$work"/*.err; do echo "--- $(basename "$log")"; tail -n 20 "$log"; done >&2
  exit 1
}

# The program holds the simulated logger's terminal open.
logger_open() {
  local pty pid fd
  pty=$(sed -n 's/^ExtraPorts=//p' "$folder/SerialPort.ini" 2>/dev/null)
  [ -n "$pty" ] || return 1
  for pid in $(processes_in "$folder" QuorV12); do
    for fd in /proc/"$pid"/fd/*; do
      [ "$(readlink "$fd" 2>/dev/null)" = "$pty" ] && return 0
    done
  done
  return 1
}

run() { # <name> <ready check...>: a start that lasts until the check holds
  local name=$1; shift
  setsid "$start" "$folder" >"$work/$name.out" 2>"$work/$name.err" &
  group=$!
  wait_for 60 "$@" || fail "$name: the program did not get going"
  stop_group
  wait_for 20 test -z "$(processes_in "$folder" QuorV12)" || fail "$name: the program did not end"
  local out
  out=$(grep -v '^simulated logger on ' "$work/$name.out" || true)
  [ -z "$out" ] || fail "$name: standard output carries more than the start line: $out"
}
count() { grep -c "$1" "$2" || true; }

# 1. Default: 8 s from the start, the logger open and answering; the first
# start shows the guide, a later one the main window at once.
started=0
eight_seconds_on() { logger_open && sleep $((started + 8 - SECONDS > 0 ? started + 8 - SECONDS : 0)); }
for which in first later; do
  started=$SECONDS
  run "$which" eight_seconds_on
  [ "$(count 'read sensorID:' "$work/$which.err")" -eq 0 ] || fail "$which: per-sensor lines"
  [ "$(count 'makeCmdData' "$work/$which.err")" -eq 0 ] || fail "$which: library lines"
  lines=$(wc -l <"$work/$which.err")
  [ "$lines" -le 5 ] || fail "$which: $lines lines on the console, at most 5 wanted"
done

# 2. The sensor-table category switched on.
QT_LOGGING_RULES="telvane.sensordb.debug=true" run rules grep -q 'read dataBase end' "$work/rules.err"
[ "$(count 'read sensorID:' "$work/rules.err")" -gt 0 ] || fail "rules: no per-sensor lines"
[ "$(count 'makeCmdData' "$work/rules.err")" -eq 0 ] || fail "rules: library lines"

# 3. The library's switch.
ORV_DEBUG=1 run library grep -q 'makeCmdData' "$work/library.err"
[ "$(count 'read sensorID:' "$work/library.err")" -eq 0 ] || fail "library: per-sensor lines"

# 4. The simulated logger's options.
QT_LOGGING_RULES="quorv12.link.debug=true" LOGGERSIM_ARGUMENTS="--model 14 --mass 250" \
  run cart grep -q 'type 14' "$work/cart.err"

echo "quiet start: passed ($(wc -l <"$work/first.err") and $(wc -l <"$work/later.err") lines by default," \
  "$(count 'read sensorID:' "$work/rules.err") sensor lines with the rule)"
