#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it from its program
# folder (build/bin).
#
# When no USB serial logger is attached (nothing in /dev/serial/by-id), the
# simulated logger is started on a pseudo-terminal and named in the program
# folder's SerialPort.ini (SerialPort/ExtraPorts), and the program starts on
# the serial link instead of USB (QUORV12_SIMULATED_LOGGER), so it finds a
# logger at once. --no-simulator skips that. Other arguments go to QuorV12.
# With QUORV12_SIMULATED_BLUETOOTH=1 in the environment the program's
# Bluetooth runs on the simulated radio (build/bin/libquorv12_simulated_radio.so).
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

simulator=1
args=()
for a in "$@"; do
  case "$a" in
    --no-simulator) simulator=0 ;;
    *) args+=("$a") ;;
  esac
done

scripts/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$root/.ccache}"
cmake -S "$root" -B build -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ ! -x build/bin/QuorV12 ]; then
  echo "The main program QuorV12 is not part of the build yet; nothing to start." >&2
  exit 1
fi
cd build/bin

if [ "$simulator" -eq 1 ] && [ -x ./loggersim ] && [ -z "$(ls -A /dev/serial/by-id 2>/dev/null)" ]; then
  ./loggersim >loggersim.out 2>loggersim.log &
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
    echo "the simulated logger did not start (see build/bin/loggersim.log)" >&2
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
  echo "simulated logger on $pty (named in build/bin/SerialPort.ini)"
  export QUORV12_SIMULATED_LOGGER=1
  ./QuorV12 "${args[@]}"
  exit $?
fi
exec ./QuorV12 "${args[@]}"
