# Sourced by the start tests. A program folder of the test's own beside the
# build's, so that its SerialPort.ini and simulator files never meet those of
# a copy the user runs from build/bin: the libraries and helper programs are
# linked, the programs that read files beside themselves and the data files
# copied. The user's folders (home, configuration, runtime and
# temporary folders, where the single-instance lock and socket live) are the
# test's own as well, and so is the sharing listener's port (on the loopback
# interface), so that several such tests run at once.
#   make_program_folder <build/bin> <folder>
#   isolate_user <folder>
#   processes_in <folder> <name>   ids of the processes of that name working there

make_program_folder() {
  local bin=$1 folder=$2 f
  mkdir -p "$folder"
  # The programs that read files beside themselves are copies: a link would
  # make them read those of the build's folder (their own folder is where
  # the link points).
  for f in QuorV12 QuorV12CameraApp update; do
    [ -e "$bin/$f" ] && cp "$bin/$f" "$folder/"
  done
  for f in loggersim singleinstance_send "$bin"/*.so html MixedWeb translations; do
    [ -e "$bin/$(basename "$f")" ] && ln -s "$bin/$(basename "$f")" "$folder/"
  done
  for f in "$bin"/*.ini "$bin"/*.xml "$bin"/*.db "$bin"/*.json "$bin"/*.dat "$bin"/*.js "$bin"/*.csv; do
    [ -e "$f" ] || continue
    case "$(basename "$f")" in
      NetWork.ini | SerialPort.ini) ;;
      *) cp "$f" "$folder/" ;;
    esac
  done
  sed -e 's/^host=.*/host=127.0.0.1/' -e "s/^port=.*/port=$(free_port)/" "$bin/NetWork.ini" >"$folder/NetWork.ini"
}

# A TCP port of the loopback interface that nothing listens on now.
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

isolate_user() {
  export HOME=$1/home XDG_CONFIG_HOME=$1/home/.config XDG_RUNTIME_DIR=$1/run TMPDIR=$1/tmp
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}

processes_in() {
  local folder=$1 name=$2 p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/cwd" 2>/dev/null)" = "$folder" ] || continue
    [ "$(cat "$p/comm" 2>/dev/null)" = "$name" ] && echo "${p#/proc/}"
  done
  return 0
}

wait_for() { # <seconds> <command...>
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.3
  done
}
