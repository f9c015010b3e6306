#!/usr/bin/env bash
# The side panel of the running program on a virtual X screen, with all real
# libraries:
#   1. two simulated loggers (models 41 and 0) on two pseudo-terminals named
#      in SerialPort.ini of a temporary program folder: both loggers listed
#      with their sensors and live values; the screenshot is kept and checked;
#   2. one simulator ended: its rows go, the other logger stays;
#   3. the simulated Bluetooth radio alone: the Bluetooth tree lists its logger.
# Usage: sidepanel.sh <program folder> <screenshot folder>
set -euo pipefail

source "$(dirname "$0")/../../../testing/xvfbsession.sh"
xvfb_session "$@"
printf '[record]\nfirstStartup=true\n' >"$XDG_CONFIG_HOME/QuorV12/StateStorage.ini"
export QT_LOGGING_RULES="quorv12.devices.debug=true;quorv12.link.debug=true"

# The program folder: the built one's programs and data files, with a
# sharing port of its own and no SerialPort.ini.
prog=$work/program
make_program_folder "$program_folder" "$prog"

start_simulator() { # <name> <loggersim arguments...>
  local name=$1; shift
  "$program_folder/loggersim" "$@" >"$work/$name.out" 2>"$work/$name.log" &
  pids+=($!)
  eval "${name}_pid=$!"
  for _ in $(seq 50); do [ -s "$work/$name.out" ] && break; sleep 0.1; done
  [ -s "$work/$name.out" ] || fail "$name did not start"
}

start_program() { # <log> [environment...]
  (cd "$prog" && exec env "${@:2}" ./QuorV12) >"$1" 2>&1 &
  program=$!
  pids+=($program)
}

shoot() { # <file>
  import -window root "$1"
  local colours
  colours=$(identify -format '%k' "$1")
  [ "$colours" -ge 16 ] || fail "$1 has only $colours colours"
  echo "screenshot $1: $colours colours"
}

# Light pixels (the white row texts and values) in the panel's rows: a
# blank or text-less panel has none.
text_pixels() { # <file> <geometry>
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 85% -format '%[fx:round(mean*w*h)]' info:
}


# 1. Two wired loggers.
start_simulator first
start_simulator second --model 0 --sensors 10,1
printf '[SerialPort]\nExtraPorts=%s,%s\n' "$(head -n1 "$work/first.out")" "$(head -n1 "$work/second.out")" >"$prog/SerialPort.ini"
start_program "$work/wired.log" QUORV12_SIMULATED_LOGGER=1
wait_for 20 grep -q "emit sensorSortMap" "$work/wired.log" || fail "no sorted sensor map was sent"
sleep 4
shoot "$shots/side-panel-two-loggers.png"
# Both logger rows and five sensor rows with their values: the panel's rows
# (x 50..250 of the 1000 x 700 window) hold white text in each row band.
[ "$(text_pixels "$shots/side-panel-two-loggers.png" 150x400+80+85)" -ge 400 ] || fail "no row texts in the panel"
sleep 1
shoot "$work/later.png"
# Live values: the value column changes between two screenshots.
[ "$(compare -metric AE -crop 60x400+150+85 "$shots/side-panel-two-loggers.png" "$work/later.png" null: 2>&1 || true)" != 0 ] ||
  fail "the values did not change"

# 2. The second simulator ends: its logger's rows go.
kill "$second_pid"
sleep 3
shoot "$shots/side-panel-one-logger.png"
rows_before=$(text_pixels "$shots/side-panel-two-loggers.png" 200x500+50+85)
rows_after=$(text_pixels "$shots/side-panel-one-logger.png" 200x500+50+85)
[ "$rows_after" -lt "$rows_before" ] || fail "the rows of the ended logger stayed ($rows_before -> $rows_after)"
[ "$rows_after" -gt 100 ] || fail "the remaining logger's rows went too"
# Below the first logger's three sensor rows nothing is left.
[ "$(text_pixels "$shots/side-panel-one-logger.png" 200x200+50+320)" -lt 20 ] || fail "a row of the ended logger stayed"
kill "$program"; wait "$program" 2>/dev/null || true

# 3. The simulated Bluetooth radio alone.
rm -f "$prog/SerialPort.ini"
start_program "$work/bluetooth.log" QUORV12_SIMULATED_BLUETOOTH=1
wait_for 20 grep -q "over connection 2" "$work/bluetooth.log" || fail "the simulated Bluetooth logger was not reported"
sleep 2
shoot "$shots/side-panel-bluetooth.png"
[ "$(text_pixels "$shots/side-panel-bluetooth.png" 150x60+80+85)" -ge 40 ] || fail "no Bluetooth logger row"
kill "$program"; wait "$program" 2>/dev/null || true
echo "side panel under Xvfb: passed"
