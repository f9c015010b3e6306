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
# A screen of the window's least size: the program fills the screen's work
# area, the rows then stand where the conditions below read them.
screen_width=1000
screen_height=700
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

colours() { # <file>
  identify -format '%k' "$1"
}

# Light pixels (the white row texts and values) in the panel's rows: a
# blank or text-less panel has none.
text_pixels() { # <file> <geometry>
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 85% -format '%[fx:round(mean*w*h)]' info:
}

# Screenshots into <file> until <condition...> holds for it (the panel has
# come to the state the step waits for), at most <seconds>.
shoot_until() { # <seconds> <file> <condition...>
  local deadline=$((SECONDS + $1)) file=$2; shift 2
  until import -window root "$file" && [ "$(colours "$file")" -ge 16 ] && "$@" "$file"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.3
  done
  echo "screenshot $file: $(colours "$file") colours"
}

# The conditions the steps wait for, on a screenshot of the 1000 x 700
# window: the panel's rows are at x 50..250.
two_loggers_listed() { # both logger rows and five sensor rows with their values
  [ "$(text_pixels "$1" 150x400+80+85)" -ge 400 ] && [ "$(text_pixels "$1" 200x200+50+320)" -ge 100 ]
}
values_changed() { # the value column differs from the first screenshot's
  [ "$(compare -metric AE -crop 60x400+150+85 "$shots/side-panel-two-loggers.png" "$1" null: 2>&1 || true)" != 0 ]
}
ended_logger_gone() { # fewer rows than before, the first logger's left, nothing below its three sensor rows
  local before after
  before=$(text_pixels "$shots/side-panel-two-loggers.png" 200x500+50+85)
  after=$(text_pixels "$1" 200x500+50+85)
  [ "$after" -lt "$before" ] && [ "$after" -gt 100 ] && [ "$(text_pixels "$1" 200x200+50+320)" -lt 20 ]
}
bluetooth_logger_listed() {
  [ "$(text_pixels "$1" 150x60+80+85)" -ge 40 ]
}


# 1. Two wired loggers.
start_simulator first
start_simulator second --model 0 --sensors 10,1
printf '[SerialPort]\nExtraPorts=%s,%s\n' "$(head -n1 "$work/first.out")" "$(head -n1 "$work/second.out")" >"$prog/SerialPort.ini"
start_program "$work/wired.log" QUORV12_SIMULATED_LOGGER=1
wait_for 20 grep -q "emit sensorSortMap" "$work/wired.log" || fail "no sorted sensor map was sent"
shoot_until 20 "$shots/side-panel-two-loggers.png" two_loggers_listed || fail "no row texts in the panel"
# Live values: the value column changes between two screenshots.
shoot_until 10 "$work/later.png" values_changed || fail "the values did not change"

# 2. The second simulator ends: its logger's rows go, the first logger's stay.
kill "$second_pid"
shoot_until 20 "$shots/side-panel-one-logger.png" ended_logger_gone ||
  fail "the rows of the ended logger stayed, or the remaining logger's rows went too ($(text_pixels "$shots/side-panel-two-loggers.png" 200x500+50+85) -> $(text_pixels "$shots/side-panel-one-logger.png" 200x500+50+85), below: $(text_pixels "$shots/side-panel-one-logger.png" 200x200+50+320))"
kill "$program"; wait "$program" 2>/dev/null || true

# 3. The simulated Bluetooth radio alone.
rm -f "$prog/SerialPort.ini"
start_program "$work/bluetooth.log" QUORV12_SIMULATED_BLUETOOTH=1
wait_for 20 grep -q "over connection 2" "$work/bluetooth.log" || fail "the simulated Bluetooth logger was not reported"
shoot_until 20 "$shots/side-panel-bluetooth.png" bluetooth_logger_listed || fail "no Bluetooth logger row"
kill "$program"; wait "$program" 2>/dev/null || true
echo "side panel under Xvfb: passed"
