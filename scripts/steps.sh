# Shared by test.sh and scripts/checks.sh (sourced, not run): the build
# settings and the timing of each step, printed at the end.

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
print_steps() { # <heading>
  step_done
  printf '\n==== %s\n' "$1"
  printf '%s\n' "${steps[@]}"
}
