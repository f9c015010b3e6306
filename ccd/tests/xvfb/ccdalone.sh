#!/usr/bin/env bash
# The spectrometer program as a new user meets it, on a virtual X screen of
# 2048 × 1536 with a window manager, from a program folder of its own with a
# stand-in main program:
#   1. started alone (no camera), its window shows with start disabled;
#   2. started as the README says, on the simulated camera, start is enabled,
#      a click on it draws the fringes (blue curve in the plot);
#   3. a click on the back button closes it, starts the main program and
#      ends with 0;
#   4. on an English system it speaks English: its window is titled
#      "CCD light distribution".
# Steps 1 to 3 run on a Chinese system; no language is saved in either (the
# copied config.ini's language key is empty). The screenshots are checked and
# kept.
# Usage: ccdalone.sh <program folder> <screenshot folder>
set -euo pipefail

source "$(dirname "$0")/../../../QuorV12/testing/xvfbsession.sh"
screen_width=2048
screen_height=1536
window_manager=openbox
xvfb_session "$@"
click="$(cd "$(dirname "$0")" && pwd)/xclick.py"

prog=$work/program
mkdir -p "$prog"
ln -s "$program_folder/ccd" "$program_folder/libquorv12_simulated_line_camera.so" "$program_folder/translations" "$prog/"
sed 's/^Language=.*/Language=/' "$program_folder/config.ini" >"$prog/config.ini"
chinese=(LANG=zh_CN.UTF-8 LC_ALL= LC_NUMERIC= LC_MESSAGES=)
english=(LANG=en_US.UTF-8 LC_ALL= LC_NUMERIC= LC_MESSAGES=)
printf '#!/bin/sh\necho started >"$(dirname "$0")/main-program-started"\n' >"$prog/QuorV12"
chmod +x "$prog/QuorV12"

windows() { xwininfo -root -tree 2>/dev/null || true; }
title='CCD光分布'
ccd_window() { local tree; tree=$(windows); grep -q "\"$title\"" <<<"$tree"; }
fail_details() { windows | grep -i ccd || true; }

# Pixels of a colour (fuzz in per cent) inside a region WxH+X+Y of a screenshot.
pixels() { # <file> <colour> <fuzz> <region>
  convert "$1" -crop "$4" +repage -fuzz "$3%" -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
# The bounding box WxH+X+Y of a colour inside a region, in screen co-ordinates.
box() { # <file> <colour> <region>
  local x y
  x=${3#*+}; y=${x#*+}; x=${x%%+*}
  convert "$1" -crop "$3" +repage -fill black +opaque "$2" -fill white -opaque "$2" -trim \
    -format "%w %h %[fx:page.x+$x] %[fx:page.y+$y]" info:
}
centre_of() { read -r w h x y <<<"$1"; echo "$((x + w / 2)) $((y + h / 2))"; }

start_ccd() { # <log> [environment...]
  (cd "$prog" && exec env "${@:2}" ./ccd) >"$1" 2>&1 &
  ccd=$!
  pids+=($ccd)
  wait_for 20 ccd_window || fail "the window did not appear"
}
# A screenshot into the file, and the check of it: waited for, as the window
# is placed and drawn later on a busy machine.
shot_shows() { # <file> <check>
  import -window root "$1" && "$2" "$1"
}

# The action row: the lower part of the window, left of the clear button.
enabled='#39C5CD'   # the action buttons' colour when enabled (start, clear)
disabled='#B7B8B5'  # when disabled
action_row="1300x160+700+1330"
plot="1330x1100+670+230"
disabled_drawn() { [ "$(pixels "$1" "$disabled" 0 "$action_row")" -gt 1000 ]; }
start_enabled() {
  local start
  start=$(box "$1" "$enabled" "900x160+700+1330")
  [ -n "$start" ] && [ "${start%% *}" -gt 20 ]
}
curve_drawn() { [ "$(pixels "$1" '#0000FF' 20 "$plot")" -gt 20000 ]; }

# 1. Alone: no camera, start disabled (grey, not teal, left of clear).
start_ccd "$work/alone.log" "${chinese[@]}"
wait_for 20 shot_shows "$shots/ccd-alone.png" disabled_drawn || fail "alone: no disabled buttons"
[ "$(pixels "$shots/ccd-alone.png" "$enabled" 0 "900x160+700+1330")" -eq 0 ] ||
  fail "alone: start is not disabled"
kill "$ccd"; wait "$ccd" 2>/dev/null || true

# 2. The README's command: the simulated camera; start, then the fringes.
start_ccd "$work/camera.log" "${chinese[@]}" QUORV12_SIMULATED_LINE_CAMERA=650,0.25,50
wait_for 20 shot_shows "$shots/ccd-camera.png" start_enabled ||
  fail "camera: start is not enabled ($(box "$shots/ccd-camera.png" "$enabled" "900x160+700+1330"))"
start=$(box "$shots/ccd-camera.png" "$enabled" "900x160+700+1330")
python3 "$click" $(centre_of "$start")
wait_for 20 shot_shows "$shots/ccd-fringes.png" curve_drawn ||
  fail "camera: no curve drawn ($(pixels "$shots/ccd-fringes.png" '#0000FF' 20 "$plot") blue pixels)"
blue=$(pixels "$shots/ccd-fringes.png" '#0000FF' 20 "$plot")
echo "fringes: $blue pixels of the curve"

# 3. Back to the main program.
back=$(box "$shots/ccd-fringes.png" '#39C4CE' "150x150+0+20")
python3 "$click" $(centre_of "$back")
wait_for 10 test -f "$prog/main-program-started" || fail "the back button did not start the main program"
wait_for 10 bash -c "! kill -0 $ccd 2>/dev/null" || fail "the program did not end"
code=0
wait "$ccd" || code=$?
[ "$code" -eq 0 ] || fail "the program ended with $code"

# 4. In English.
title='CCD light distribution'
start_ccd "$work/english.log" "${english[@]}" QUORV12_SIMULATED_LINE_CAMERA=650,0.25,50
wait_for 20 shot_shows "$shots/ccd-english.png" start_enabled || fail "english: the window is not drawn"
kill "$ccd"; wait "$ccd" 2>/dev/null || true
echo "ccd under Xvfb: passed"
