#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. the full build (all deliverables) and its tests, Qt ones offscreen;
#   2. the no-Qt libraries (data processing, over-the-air update) and their
#      tests under ASan+UBSan;
#   3. the same under TSan, and the Bluetooth manager's test (calls from a
#      second thread) and the spectrometer transport's test in a TSan build
#      of their own; the spectrometer's transport and line tests and the line
#      chart curve's drawing ahead on the thread pool under ASan+UBSan with Qt;
#   4. the libFuzzer targets (clang), each for a bounded time, as many at a
#      time as there are processors.
# At the end it prints the time of each step and the ten slowest tests.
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
# On CI the optimised builds carry line tables only (-g1): stack traces and
# sanitizer reports still name files and lines, and the builds take a fifth
# less time than with full debug information. A build here keeps -g.
release=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${CI:-}" = true ]; then
  release+=("-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
fi

# Each step's time, printed at the end with the ten slowest tests.
steps=()
step_started=$SECONDS
step() {
  step_done
  step_name=$*
  step_started=$SECONDS
  printf '\n==== %s\n' "$*"
}
step_done() {
  [ -z "${step_name:-}" ] || steps+=("$(printf '%5d s  %s' $((SECONDS - step_started)) "$step_name")")
  step_name=
}
summary() {
  step_done
  printf '\n==== time of each step\n'
  printf '%s\n' "${steps[@]}"
  local costs=build/Testing/Temporary/CTestCostData.txt
  if [ -f "$costs" ]; then
    printf '\n==== the ten slowest tests (seconds)\n'
    sed '/^---/,$d' "$costs" | sort -k3 -g -r | awk 'NR <= 10 {printf "%7.1f  %s\n", $3, $1}'
  fi
}
trap summary EXIT

step "full build"
configure build "${release[@]}"
cmake --build build -j "$jobs"
step "tests"
ctest --test-dir build -j "$jobs" --timeout 300

# The sanitizer and fuzz trees are built side by side: each alone leaves
# processors idle on its long chains (the code generators, the last links).
# Every compile and link of the five takes one of $jobs processor slots they
# share, so together they hold the machine's processors and memory as one
# build does. Each build writes a log of its own, shown when it fails.
step "sanitizer and fuzz builds, side by side"
slots=$(mktemp -d)
for ((i = 0; i < jobs; i++)); do : >"$slots/$i"; done
slotted=(-DORV_BUILD_BENCHMARKS=OFF "-DORV_SLOT_LAUNCHER=$root/scripts/processor-slot.sh")
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DORV_WITH_QT=OFF -DORV_SANITIZE=address,undefined "${slotted[@]}"
configure build-tsan -DCMAKE_BUILD_TYPE=Debug -DORV_WITH_QT=OFF -DORV_SANITIZE=thread "${slotted[@]}"
configure build-tsan-qt "${release[@]}" -DORV_SANITIZE=thread "${slotted[@]}"
configure build-asan-qt -DCMAKE_BUILD_TYPE=Debug -DORV_SANITIZE=address,undefined "${slotted[@]}"
builds=(build-asan build-tsan build-tsan-qt build-asan-qt)
declare -A targets=(
  [build-asan]=all [build-tsan]=all
  [build-tsan-qt]="telvane_BluetoothManagerTest ccd_usbtransport"
  [build-asan-qt]="ccd_usbtransport ccd_linepackets ccd_simulatedcamera linechart_sampledcurve"
)
if [ "$fuzz_seconds" -gt 0 ]; then
  CC=clang-14 CXX=clang++-14 configure build-fuzz "${release[@]}" -DORV_WITH_QT=ON -DORV_BUILD_TESTS=OFF \
    -DORV_FUZZ=ON -DORV_SANITIZE=address,undefined "${slotted[@]}"
  builds+=(build-fuzz)
  targets[build-fuzz]=fuzzers
fi
declare -A building=()
for b in "${builds[@]}"; do
  # shellcheck disable=SC2086 # the target lists split on purpose
  ORV_SLOT_DIR=$slots cmake --build "$b" -j "$jobs" --target ${targets[$b]} >"$b.log" 2>&1 &
  building[$b]=$!
done
failed_builds=()
for b in "${builds[@]}"; do
  if wait "${building[$b]}"; then
    echo "$b: built"
  else
    tail -n 60 "$b.log"
    failed_builds+=("$b")
  fi
done
rm -rf "$slots"
[ ${#failed_builds[@]} -eq 0 ] || { echo "failed: ${failed_builds[*]} (logs: ${failed_builds[*]/%/.log})"; exit 1; }

step "ASan+UBSan tests of the data-processing library"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j "$jobs" --timeout 300

step "TSan tests of the data-processing library"
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan -j "$jobs" --timeout 300

step "TSan run of the Bluetooth manager's and the spectrometer transport's tests"
qt_tsan="halt_on_error=1 suppressions=$root/tools/testing/tsan-qt.supp"
QT_QPA_PLATFORM=offscreen TSAN_OPTIONS=$qt_tsan \
  build-tsan-qt/bin/telvane_BluetoothManagerTest --gtest_filter='BluetoothManager.*'
QT_QPA_PLATFORM=offscreen TSAN_OPTIONS=$qt_tsan build-tsan-qt/bin/ccd_usbtransport

step "ASan+UBSan run of the spectrometer's transport and line tests and the curve's test"
# The line chart's curve test, only its case of the drawing ahead on the
# pool racing the window's changes of the points (under TSan, Qt's thread
# pool hands its tasks over under a lock the sanitizer does not see).
curve_race=--gtest_filter='SampledCurve.ASqueezedPlotsDrawingAheadEndsWithItsReplot'
for t in ccd_usbtransport ccd_linepackets ccd_simulatedcamera; do
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 "build-asan-qt/bin/$t"
done
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  build-asan-qt/bin/linechart_sampledcurve "$curve_race"

# One fuzz target for the time given, from its seed corpus; its result line
# goes to <log>.result. A target that keeps memory between inputs makes
# libFuzzer drop its leak check: a failure too.
fuzz_one() { # <target>
  local f=$1 name corpus seeds log
  name=$(basename "$f")
  corpus=build-fuzz/corpus/$name
  seeds=fuzz-corpus/$name
  log=build-fuzz/$name.log
  mkdir -p "$corpus"
  if [ ! -d "$seeds" ]; then
    echo "$name: no seed corpus in $seeds (scripts/make-fuzz-corpus.sh writes them)" >"$log.result"
    return 1
  fi
  if "$f" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$corpus" "$seeds" >"$log" 2>&1 &&
      ! grep -q "disabled leak detection" "$log"; then
    echo "$name: $(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}') runs, no finding" >"$log.result"
  else
    echo "$name: FAILED" >"$log.result"
    return 1
  fi
}

if [ "$fuzz_seconds" -gt 0 ]; then
  step "fuzz targets, ${fuzz_seconds} s each, $jobs at a time"
  fuzzers=$(find build-fuzz/bin -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
  rm -f build-fuzz/*.log.result
  running=0
  for f in $fuzzers; do
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
    fuzz_one "$f" &
    running=$((running + 1))
  done
  wait || true
  failed=0
  for f in $fuzzers; do
    name=$(basename "$f")
    result=$(cat "build-fuzz/$name.log.result" 2>/dev/null || echo "$name: FAILED (no result)")
    case "$result" in
      *FAILED* | *"no seed corpus"*)
        [ -f "build-fuzz/$name.log" ] && tail -n 40 "build-fuzz/$name.log"
        failed=$((failed + 1)) ;;
    esac
    echo "$result"
  done
  [ "$failed" -eq 0 ] || { echo "fuzz: $failed targets failed"; exit 1; }
  echo "fuzz: $(echo "$fuzzers" | wc -w) targets ran clean"
fi
