#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it from its
# program folder (build/bin).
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
cd build/bin
exec ./QuorV12 "$@"
