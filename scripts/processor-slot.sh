#!/bin/sh
# Runs a compile or a link once one of the processor slots is free: the lock
# files 0 .. n-1 in $ORV_SLOT_DIR. Builds started side by side then share the
# processors (and the memory a compile takes) instead of each taking them all.
# Without $ORV_SLOT_DIR the command runs at once.
#   processor-slot.sh <command> [args...]
set -eu
dir=${ORV_SLOT_DIR:-}
[ -n "$dir" ] || exec "$@"
n=$(find "$dir" -mindepth 1 -maxdepth 1 -name '[0-9]*' | wc -l)
[ "$n" -gt 0 ] || exec "$@"
# The first free slot, from one of our own on; all taken: wait for that one.
# The lock lives on descriptor 9, which the command inherits and keeps until
# it and its children end.
first=$(($$ % n))
i=0
while [ "$i" -lt "$n" ]; do
  exec 9>"$dir/$(((first + i) % n))"
  if flock -n 9; then
    exec "$@"
  fi
  i=$((i + 1))
done
exec 9>"$dir/$first"
flock 9
exec "$@"
