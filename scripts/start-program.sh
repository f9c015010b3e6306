#!/usr/bin/env bash
# Starts the main program from its program folder, as run.sh does after the
# build: start-program.sh <program folder> [--no-simulator] [QuorV12 arguments]
#
# When a copy of the program already runs for this user, it only gets the
# raise message of a second start: nothing here is touched (no simulated
# logger, no change to SerialPort.ini), "already running" is said and the
# script ends with 0.
#
# Otherwise, when no USB serial logger is attached (nothing in
# /dev/serial/by-id), the simulated logger is started on a pseudo-terminal,
# with the options in LOGGERSIM_ARGUMENTS when that is set, and named in the
# program folder's SerialPort.ini (SerialPort/ExtraPorts),
# and the program starts on the serial link instead of USB
# (QUORV12_SIMULATED_LOGGER), so it finds a logger at once. --no-simulator
# skips that.
set -euo pipefail
cd "$1"
shift

simulator=1
args=()
for a in "$@"; do
  case "$a" in
    --no-simulator) simulator=0 ;;
    *) args+=("$a") ;;
  esac
done

# Chromium, under the program's web pages, refuses to start its sandbox for
# root, and the program would end with it; root runs (containers, test
# machines) go without.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1

# The program's single-instance id and the message a second start sends
# (QuorV12/shell/main.cpp).
set +e
./singleinstance_send QurV12App raise_window_noop
running=$?
set -e
case $running in
  0) echo "QuorV12 is already running; its window was raised."; exit 0 ;;
  2) echo "QuorV12 is already running (it did not answer the raise request)."; exit 0 ;;
esac

if [ "$simulator" -eq 1 ] && [ -x ./loggersim ] && [ -z "$(ls -A /dev/serial/by-id 2>/dev/null)" ]; then
  # LOGGERSIM_ARGUMENTS: the simulated logger's options, e.g. "--model 14" for the cart.
  read -r -a sim_args <<<"${LOGGERSIM_ARGUMENTS:-}"
  ./loggersim "${sim_args[@]}" >loggersim.out 2>loggersim.log &
  sim_pid=$!
  trap 'kill "$sim_pid" 2>/dev/null || true' EXIT
  pty=""
  for _ in $(seq 100); do
    pty=$(head -n 1 loggersim.out 2>/dev/null || true)
    [ -n "$pty" ] && break
    kill -0 "$sim_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$pty" ]; then
    echo "the simulated logger did not start (see $(pwd)/loggersim.log)" >&2
    exit 1
  fi
  # Keep any other settings of SerialPort.ini; only the extra ports change.
  touch SerialPort.ini
  awk -v pty="$pty" '
    /^\[/ { if (in_group && !done) { print "ExtraPorts=" pty; done = 1 } in_group = ($0 == "[SerialPort]") }
    in_group && /^ExtraPorts=/ { if (!done) print "ExtraPorts=" pty; done = 1; next }
    { print }
    END { if (!done) { if (!in_group) print "[SerialPort]"; print "ExtraPorts=" pty } }
  ' SerialPort.ini >SerialPort.ini.new
  mv SerialPort.ini.new SerialPort.ini
  echo "simulated logger on $pty (named in $(pwd)/SerialPort.ini)"
  export QUORV12_SIMULATED_LOGGER=1
  ./QuorV12 "${args[@]}"
  exit $?
fi
exec ./QuorV12 "${args[@]}"
