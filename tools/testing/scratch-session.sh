# Sourced by the scripts that run the programs on a virtual X screen.
# Sets `work` to a scratch folder and `pids` to the processes to end: at exit
# the processes are ended and the folder removed. start_window_manager starts
# the window manager the start-up tests use, when it is installed.
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_window_manager() {
  if command -v openbox >/dev/null; then
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
  fi
}
