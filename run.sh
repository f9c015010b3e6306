#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it from its program
# folder (build/bin) with scripts/start-program.sh: with the simulated logger
# when no USB serial logger is attached, and never a second copy (a running
# copy is only raised). --no-simulator skips the simulated logger; other
# arguments go to QuorV12.
# With QUORV12_SIMULATED_BLUETOOTH=1 in the environment the program's
# Bluetooth runs on the simulated radio (build/bin/libquorv12_simulated_radio.so).
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

scripts/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$root/.ccache}"
cmake -S "$root" -B build -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ ! -x build/bin/QuorV12 ]; then
  echo "The main program QuorV12 is not part of the build yet; nothing to start." >&2
  exit 1
fi
exec scripts/start-program.sh build/bin "$@"
