#!/usr/bin/env bash
# Instructions per delivered sample of the decode benchmark, counted by
# callgrind over every thread of the process: each timed batch of the
# benchmark is one callgrind dump (zeroed when the batch is handed over,
# dumped once the host has all of its samples); a row gives the median of
# the batches of one frame kind and number of custom variables. The rows
# "floor" are the floor measured in the same run: the same frames (no
# custom variable) through the smallest decoder that checks and converts
# them as the library does, into a vector a channel.
#
#   tools/pipeline_bench/instructions_per_sample.sh [build directory]
#
# valgrind cannot read split debug information, which the default build
# keeps (ORV_COMPACT_DEBUG). Without an argument the script configures and
# builds the benchmark in build-callgrind beside the sources, a
# RelWithDebInfo build without it; a build directory given must be
# configured with -DORV_COMPACT_DEBUG=OFF and hold the benchmark.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
command -v valgrind >/dev/null || { echo "valgrind is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
if [ $# -eq 0 ]; then
  build=$root/build-callgrind
  [ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_COMPACT_DEBUG=OFF \
      -DORV_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" --target pipeline_decode_bench >/dev/null
else
  build=$1
fi
if grep -qs '^ORV_COMPACT_DEBUG:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "$build keeps split debug information, which valgrind cannot read: configure it with" \
    "-DORV_COMPACT_DEBUG=OFF, or run the script without an argument (it builds in build-callgrind)" >&2
  exit 1
fi
bench="$build/bin/pipeline_decode_bench"
[ -x "$bench" ] || { echo "build $bench first (cmake --build $build --target pipeline_decode_bench)" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The benchmark allocates with jemalloc, as the program does; callgrind keeps
# the program's allocator, so its instructions are in the counts.
valgrind --tool=callgrind --callgrind-out-file="$out/run" "$bench" --benchmark_min_time=0.5 >"$out/log" 2>&1 \
  || { cat "$out/log" >&2; exit 1; }

# Each dump names its batch ("0xB2 variables=1 samples=4000", "0xB2 floor
# samples=4000") and holds the batch's instructions as the sum of its cost
# lines.
for dump in "$out"/run.*; do
  label=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
  total=$(sed -n 's/^totals: //p' "$dump")
  [ -n "$label" ] && echo "$label $total"
done | {
printf "%-6s %-10s %8s %22s\n" frames variables batches instructions/sample
awk '
  {
    split($3, s, "="); key = $1 " " $2
    n[key]++; value[key, n[key]] = $4 / s[2]
  }
  END {
    for (key in n) {
      m = n[key]
      for (i = 1; i <= m; i++) v[i] = value[key, i]
      for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
      median = m % 2 ? v[(m + 1) / 2] : (v[m / 2] + v[m / 2 + 1]) / 2
      split(key, k, " "); sub("variables=", "", k[2])
      printf "%-6s %-10s %8d %22.0f\n", k[1], k[2], m, median
    }
  }' | sort
}
