#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. the full build (all deliverables) and its tests, Qt ones offscreen;
#   2. the no-Qt libraries (data processing, over-the-air update) and their
#      tests under ASan+UBSan;
#   3. the same under TSan, and the Bluetooth manager's test (calls from a
#      second thread) in a TSan build of its own;
#   4. the libFuzzer targets (clang), each for a bounded time.
# Usage: ./test.sh [--fuzz-seconds N]   (default 20 s per fuzz target; 0 skips them)
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

fuzz_seconds=20
while [ $# -gt 0 ]; do
  case "$1" in
    --fuzz-seconds) fuzz_seconds="$2"; shift 2 ;;
    *) echo "usage: $0 [--fuzz-seconds N]" >&2; exit 2 ;;
  esac
done

scripts/install-deps.sh

jobs=$(nproc)
export CCACHE_DIR="${CCACHE_DIR:-$root/.ccache}"
export CTEST_OUTPUT_ON_FAILURE=1
configure() { # <dir> <cmake args...>
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja -Wno-dev "$@" >/dev/null
}

step() { printf '\n==== %s\n' "$*"; }

step "full build"
configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
step "tests"
ctest --test-dir build -j "$jobs" --timeout 300

step "ASan+UBSan build of the data-processing library"
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DORV_WITH_QT=OFF -DORV_BUILD_BENCHMARKS=OFF \
  -DORV_SANITIZE=address,undefined
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j "$jobs" --timeout 300

step "TSan build of the data-processing library"
configure build-tsan -DCMAKE_BUILD_TYPE=Debug -DORV_WITH_QT=OFF -DORV_BUILD_BENCHMARKS=OFF \
  -DORV_SANITIZE=thread
cmake --build build-tsan -j "$jobs"
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan -j "$jobs" --timeout 300

step "TSan build of the Bluetooth manager's test"
configure build-tsan-qt -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_BUILD_BENCHMARKS=OFF -DORV_SANITIZE=thread
cmake --build build-tsan-qt -j "$jobs" --target telvane_BluetoothManagerTest
QT_QPA_PLATFORM=offscreen TSAN_OPTIONS=halt_on_error=1 \
  build-tsan-qt/bin/telvane_BluetoothManagerTest --gtest_filter='BluetoothManager.*'

if [ "$fuzz_seconds" -gt 0 ]; then
  step "fuzz targets, ${fuzz_seconds} s each"
  CC=clang-14 CXX=clang++-14 configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_WITH_QT=ON \
    -DORV_BUILD_TESTS=OFF -DORV_BUILD_BENCHMARKS=OFF -DORV_FUZZ=ON -DORV_SANITIZE=address,undefined
  cmake --build build-fuzz -j "$jobs" --target fuzzers
  fuzzers=$(find build-fuzz/bin -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
  passed=0
  for f in $fuzzers; do
    name=$(basename "$f")
    corpus="build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds="fuzz-corpus/$name"
    if [ ! -d "$seeds" ]; then
      echo "$name: no seed corpus in $seeds (scripts/make-fuzz-corpus.sh writes them)"
      exit 1
    fi
    # A target that keeps memory between inputs makes libFuzzer drop its leak check: a failure too.
    if "$f" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$corpus" "$seeds" \
        >"build-fuzz/$name.log" 2>&1 && ! grep -q "disabled leak detection" "build-fuzz/$name.log"; then
      echo "$name: $(grep -m1 'stat::number_of_executed_units' "build-fuzz/$name.log" | awk '{print $2}') runs, no finding"
      passed=$((passed + 1))
    else
      tail -n 40 "build-fuzz/$name.log"
      echo "$name: FAILED"
      exit 1
    fi
  done
  echo "fuzz: $passed targets ran clean"
fi
