#!/usr/bin/env bash
# The dialogs over the main window on a virtual X screen with a window
# manager: the question box, the curve editor with three curves, the
# high-speed channel choice and the role switch confirmation. Each
# screenshot is checked for its size, for content, for the darkened main
# window around the dialog and for the dialog itself; the overlay is gone
# afterwards. The screenshots stay in the screenshot folder.
# Usage: dialogscreens.sh <dialogscreens program> <program folder> <screenshot folder>
set -euo pipefail
program=$(realpath "$1")
program_folder=$(cd "$2" && pwd)
mkdir -p "$3"
shots=$(cd "$3" && pwd)
width=1920
height=1080

source "$(dirname "$0")/../../../../tools/testing/scratch-session.sh"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/program.log" ] && tail -n 30 "$work/program.log" >&2
  exit 1
}

# A display number the server picks itself, so parallel runs never meet.
Xvfb -displayfd 5 -screen 0 "${width}x${height}x24" -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n1 "$work/display")
start_window_manager

(cd "$program_folder" && QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="quorv12.dialogs.debug=false" \
  timeout 90 "$program" "$shots") >"$work/program.log" 2>&1 || fail "the dialog program failed"

pixel() { convert "$1" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$2+$3" info:; }
brightness() { local IFS=,; set -- $1; echo $(($1 + $2 + $3)); }

check_shot() { # <name>
  local file=$shots/$1.png size colours
  [ -f "$file" ] || fail "$1: no screenshot"
  size=$(identify -format '%wx%h' "$file")
  [ "$size" = "${width}x${height}" ] || fail "$1: screenshot is $size"
  colours=$(identify -format '%k' "$file")
  [ "$colours" -ge 16 ] || fail "$1: screenshot has only $colours colours"
  echo "$1: $file ($size, $colours colours)"
}

for shot in main-window message-box curve-editor high-speed-channels role-switch main-window-after; do
  check_shot "$shot"
done

# Near the right edge the main window shows beside every dialog: darkened
# while a dialog is up, as before once the last one closed.
x=$((width - 20)) y=$((height / 2))
plain=$(pixel "$shots/main-window.png" $x $y)
for shot in message-box curve-editor high-speed-channels role-switch; do
  covered=$(pixel "$shots/$shot.png" $x $y)
  [ $(($(brightness "$covered") * 100)) -lt $(($(brightness "$plain") * 80)) ] ||
    fail "$shot: the main window is not darkened ($plain, under the overlay $covered)"
  [ "$(pixel "$shots/$shot.png" $((width / 2)) $((height / 2)))" != "$(pixel "$shots/main-window.png" $((width / 2)) $((height / 2)))" ] ||
    fail "$shot: no dialog at the centre of the screen"
done
[ "$(pixel "$shots/main-window-after.png" $x $y)" = "$plain" ] || fail "the overlay stayed after the last dialog"
echo "dialogs under Xvfb: passed"
