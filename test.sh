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
#   Steps 2 to 4 run side by side, each tree's tests or fuzzing once that
#   tree is built.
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

# The sanitizer and fuzz trees, each configured, built and tried in a job of
# its own beside the others: alone each left processors idle on its long
# chains (the code generators, the last links), and a tree's tests or fuzzing
# start once that tree is built. Every compile and link of the five takes one
# of $jobs processor slots they share, so together they hold the machine's
# processors and memory as one build does. Each job writes build-<tree>.log,
# shown when it fails; its results and its time follow.
slotted=(-DORV_BUILD_BENCHMARKS=OFF "-DORV_SLOT_LAUNCHER=$root/scripts/processor-slot.sh")
asan_env=(ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1)
qt_tsan="halt_on_error=1 suppressions=$root/tools/testing/tsan-qt.supp"

# The data-processing library and its tests under ASan+UBSan.
tree_asan() {
  configure build-asan -DCMAKE_BUILD_TYPE=Debug -DORV_WITH_QT=OFF -DORV_SANITIZE=address,undefined "${slotted[@]}"
  cmake --build build-asan -j "$jobs"
  env "${asan_env[@]}" ctest --test-dir build-asan -j "$jobs" --timeout 300
}
# The same under TSan.
tree_tsan() {
  configure build-tsan -DCMAKE_BUILD_TYPE=Debug -DORV_WITH_QT=OFF -DORV_SANITIZE=thread "${slotted[@]}"
  cmake --build build-tsan -j "$jobs"
  TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan -j "$jobs" --timeout 300
}
# The Bluetooth manager's test (calls from a second thread) and the
# spectrometer transport's test under TSan, with Qt.
tree_tsan_qt() {
  configure build-tsan-qt "${release[@]}" -DORV_SANITIZE=thread "${slotted[@]}"
  cmake --build build-tsan-qt -j "$jobs" --target telvane_BluetoothManagerTest ccd_usbtransport
  QT_QPA_PLATFORM=offscreen TSAN_OPTIONS=$qt_tsan \
    build-tsan-qt/bin/telvane_BluetoothManagerTest --gtest_filter='BluetoothManager.*'
  QT_QPA_PLATFORM=offscreen TSAN_OPTIONS=$qt_tsan build-tsan-qt/bin/ccd_usbtransport
}
# The spectrometer's transport and line tests and the line chart curve's
# drawing ahead on the thread pool under ASan+UBSan, with Qt: of the curve's
# test only its case of the drawing ahead racing the window's changes of the
# points (under TSan, Qt's thread pool hands its tasks over under a lock the
# sanitizer does not see).
tree_asan_qt() {
  configure build-asan-qt -DCMAKE_BUILD_TYPE=Debug -DORV_SANITIZE=address,undefined "${slotted[@]}"
  cmake --build build-asan-qt -j "$jobs" --target ccd_usbtransport ccd_linepackets ccd_simulatedcamera \
    linechart_sampledcurve
  local t
  for t in ccd_usbtransport ccd_linepackets ccd_simulatedcamera; do
    env QT_QPA_PLATFORM=offscreen "${asan_env[@]}" "build-asan-qt/bin/$t"
  done
  env QT_QPA_PLATFORM=offscreen "${asan_env[@]}" build-asan-qt/bin/linechart_sampledcurve \
    --gtest_filter='SampledCurve.ASqueezedPlotsDrawingAheadEndsWithItsReplot'
}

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
# The libFuzzer targets (clang), each for the time given, $jobs at a time.
tree_fuzz() {
  CC=clang-14 CXX=clang++-14 configure build-fuzz "${release[@]}" -DORV_WITH_QT=ON -DORV_BUILD_TESTS=OFF \
    -DORV_FUZZ=ON -DORV_SANITIZE=address,undefined "${slotted[@]}"
  cmake --build build-fuzz -j "$jobs" --target fuzzers
  local fuzzers f name result running=0 failed=0
  fuzzers=$(find build-fuzz/bin -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
  rm -f build-fuzz/*.log.result
  for f in $fuzzers; do
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
    fuzz_one "$f" &
    running=$((running + 1))
  done
  wait || true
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
  [ "$failed" -eq 0 ] || { echo "fuzz: $failed targets failed"; return 1; }
  echo "fuzz: $(echo "$fuzzers" | wc -w) targets ran clean"
}

trees=(asan tsan tsan_qt asan_qt)
[ "$fuzz_seconds" -gt 0 ] && trees+=(fuzz)
step "the sanitizer and fuzz trees side by side: ${trees[*]} (fuzzing ${fuzz_seconds} s a target)"
slots=$(mktemp -d)
for ((i = 0; i < jobs; i++)); do : >"$slots/$i"; done
export ORV_SLOT_DIR=$slots
declare -A tree_job=()
for t in "${trees[@]}"; do
  log=build-${t//_/-}.log
  (
    started=$SECONDS
    "tree_$t"
    echo "$t: done in $((SECONDS - started)) s"
  ) >"$log" 2>&1 </dev/null &
  tree_job[$t]=$!
done
unset ORV_SLOT_DIR
failed_trees=()
for t in "${trees[@]}"; do
  log=build-${t//_/-}.log
  if wait "${tree_job[$t]}"; then
    grep -E "tests passed|^\[  PASSED  \]|runs, no finding|targets ran clean|done in" "$log" || true
  else
    printf '\n==== %s failed, the end of %s:\n' "$t" "$log"
    tail -n 120 "$log"
    failed_trees+=("$t")
  fi
done
rm -rf "$slots"
[ ${#failed_trees[@]} -eq 0 ] || { echo "failed: ${failed_trees[*]}"; exit 1; }
