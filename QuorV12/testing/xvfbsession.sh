# Sourced by the Xvfb tests that run the built program. Runs the calling
# script again on a virtual X screen of its own and gives it folders of its
# own (home, configuration, runtime and temporary folder: the single-instance
# lock and socket live there, so a copy of the program that the same user runs
# elsewhere is never met), a list of started processes that are ended on exit,
# a failure report, and the start tests' helpers (isolate_user, wait_for).
#
# The calling script takes <program folder> <screenshot folder> and starts with
#   source "$(dirname "$0")/../../../testing/xvfbsession.sh"
#   xvfb_session "$@"
# after which $program_folder, $shots (both absolute), $work and $pids are set.
# With window_manager=openbox set before, the screen has a window manager,
# running by the time the script runs again on it.
# A script may define fail_details to add its own lines to a failure report.

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/tests/program-folder.sh"

screen_width=1280
screen_height=800

xvfb_session() { # <program folder> <screenshot folder> | --inner <folder> <shots>
  if [ "${1:-}" != "--inner" ]; then
    local folder screenshots
    folder=$(cd "$1" && pwd)
    mkdir -p "$2"
    screenshots=$(cd "$2" && pwd)
    exec "$(dirname "${BASH_SOURCE[0]}")/../../tools/testing/xvfb-run.sh" -s "-screen 0 ${screen_width}x${screen_height}x24" \
      ${window_manager:+-w} "$0" --inner "$folder" "$screenshots"
  fi
  program_folder=$2
  shots=$3
  work=$(mktemp -d)
  pids=()
  trap xvfb_session_end EXIT
  isolate_user "$work"
  mkdir -p "$XDG_CONFIG_HOME/QuorV12"
  # As the start script does: the web views' sandbox does not run as root.
  if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
}

xvfb_session_end() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}

# Prints the message and the end of every log of the session, then exits 1.
fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$work"/*.log; do
    echo "--- $(basename "$log")"
    grep -v 'read sensorID' "$log" | tail -n 20 || true
  done >&2
  if declare -F fail_details >/dev/null; then fail_details >&2; fi
  exit 1
}
