#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. the full build (all deliverables) and its tests, Qt ones offscreen;
#   2. beside the tests, at the lowest priority, scripts/checks.sh: the
#      sanitizer builds and their tests, then the libFuzzer targets.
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

source "$root/scripts/steps.sh"
summary() {
  print_steps "time of each step"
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

# The sanitizer and fuzz builds and runs go on beside the tests, at the
# lowest priority: they take the processors the tests leave idle (the long
# window tests wait on their windows most of the time). Their output and
# their own step times follow the tests' result.
checks_log=build/checks.log
setsid nice -n 19 "$root/scripts/checks.sh" --fuzz-seconds "$fuzz_seconds" >"$checks_log" 2>&1 &
checks=$!
trap 'kill -- -$checks 2>/dev/null; summary' EXIT
step "tests (the sanitizer and fuzz steps beside them)"
tests_failed=0
ctest --test-dir build -j "$jobs" --timeout 300 || tests_failed=1
step "the sanitizer and fuzz steps after the tests ended"
checks_failed=0
wait "$checks" || checks_failed=1
trap summary EXIT
printf '\n==== the sanitizer and fuzz steps (%s)\n' "$checks_log"
cat "$checks_log"
[ "$tests_failed" -eq 0 ] || { echo "tests: some failed (above)"; exit 1; }
[ "$checks_failed" -eq 0 ] || { echo "sanitizer or fuzz steps failed (above)"; exit 1; }
