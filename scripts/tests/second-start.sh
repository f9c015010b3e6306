#!/usr/bin/env bash
# A second start while the program runs, under Xvfb: the first start (the
# start script with its simulated logger) runs and has its logger; the start
# script a second time says "already running" and exits 0, SerialPort.ini is
# unchanged, one simulated logger runs, the first copy got the raise message
# and keeps its logger (no state 0 in its status reports).
# Usage: second-start.sh <build/bin>
set -euo pipefail
if [ "${1:-}" != "--inner" ]; then
  exec "$(dirname "$0")/../../tools/testing/xvfb-run.sh" -s "-screen 0 1280x800x24" "$0" --inner "$(cd "$1" && pwd)"
fi
bin=$2
here=$(cd "$(dirname "$0")" && pwd)
start=$here/../start-program.sh
. "$here/program-folder.sh"

work=$(mktemp -d)
first=
cleanup() {
  [ -z "$first" ] || kill -- -"$first" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
folder=$work/program
make_program_folder "$bin" "$folder"
isolate_user "$work"
export QT_LOGGING_RULES="quorv12.app.debug=true;quorv12.link.debug=true"

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do echo "--- $(basename "$log")"; tail -n 20 "$log"; done >&2
  exit 1
}
connected() { grep -q '\[Link\] logger .* state 2' "$work/first.log"; }
raised() { grep -q 'Message from a second start: "raise_window_noop"' "$work/first.log"; }

# Its own process group, so that the end of the test ends all of it.
setsid "$start" "$folder" >"$work/first.log" 2>&1 &
first=$!
wait_for 60 connected || fail "the first start did not get its logger"
ini=$(cat "$folder/SerialPort.ini")
[ "$(processes_in "$folder" loggersim | wc -l)" -eq 1 ] || fail "the first start runs no simulated logger"

set +e
timeout 60 "$start" "$folder" >"$work/second.log" 2>&1
code=$?
set -e
[ $code -eq 0 ] || fail "the second start exited with $code"
grep -q 'already running' "$work/second.log" || fail "the second start did not say that the program runs"
wait_for 10 raised || fail "the running copy did not get the raise message"
# The serial scan reads SerialPort.ini every 500 ms: a changed file would
# show as a lost logger by now.
sleep 2
[ "$(cat "$folder/SerialPort.ini")" = "$ini" ] || fail "SerialPort.ini changed"
sims=$(processes_in "$folder" loggersim | wc -l)
[ "$sims" -eq 1 ] || fail "$sims simulated loggers run"
[ -n "$(processes_in "$folder" QuorV12)" ] || fail "the first copy ended"
! grep -q '\[Link\] .*, state 0' "$work/first.log" || fail "the first copy lost its logger"
echo "second start: passed"
