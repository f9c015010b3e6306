#!/usr/bin/env bash
# scripts/install-deps.sh on a machine where it has run: no apt call. apt-get
# and sudo are replaced by stand-ins that note each call.
#   1. The script as it stands exits 0 and calls neither.
#   2. A copy that lists a name no package has (one that another package only
#      provides) fails after "installing" it and names it, so such a list
#      never reaches a machine where every start would call apt again.
set -euo pipefail
script=$(cd "$(dirname "$0")/.." && pwd)/install-deps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
for tool in apt-get sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$work" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done
export PATH="$work/bin:$PATH"

fail() { echo "FAIL: $*" >&2; exit 1; }

"$script" >"$work/out" 2>&1 || fail "the script failed: $(cat "$work/out")"
[ ! -e "$work/calls" ] || fail "apt was called: $(cat "$work/calls")"

sed 's/^  sqlite3$/  sqlite3 libqt6svg6-dev/' "$script" >"$work/install-deps.sh"
grep -q libqt6svg6-dev "$work/install-deps.sh" || fail "could not add a name to the copy"
chmod +x "$work/install-deps.sh"
if "$work/install-deps.sh" >"$work/out" 2>&1; then
  fail "a name that stays uninstalled was accepted"
fi
grep -q 'not installed after apt-get: libqt6svg6-dev' "$work/out" || fail "no message naming it: $(cat "$work/out")"
echo "install-deps: second run makes no apt call; an uninstallable name is refused"
