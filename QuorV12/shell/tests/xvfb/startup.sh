#!/usr/bin/env bash
# The program's start-up on a virtual X screen:
#   1. the first start shows the guide and stores record/firstStartup;
#   2. the next start shows the main window maximised with its navigation bar;
#   3. a second concurrent start exits 0 and the running copy gets its message;
#   4. a start on a folder an update left neither old nor new (its journal
#      cannot be read) logs it and says so in a box, and shows no other window;
#   5. a start after an installer was cut off right after it made its journal
#      (the journal is empty), with a damaged colour skin: the journal goes,
#      the main window comes in the shipped skin's colours and a box says the
#      skin was replaced.
# Screenshots of 1 and 2 are checked for size and content and kept.
# Usage: startup.sh <program folder> <screenshot folder>
set -euo pipefail

# Without a window manager nothing maximises a window; the program's request
# is then checked on the window's state instead.
if command -v openbox >/dev/null; then window_manager=openbox; fi
source "$(dirname "$0")/../../../testing/xvfbsession.sh"
xvfb_session "$@"
wm=${window_manager:-}
width=$screen_width
height=$screen_height
# The running copy reports the second start's message as a debug line.
export QT_LOGGING_RULES="quorv12.app.debug=true"
state=$XDG_CONFIG_HOME/QuorV12/StateStorage.ini
# A program folder of its own (a sharing port of its own among them).
prog=$work/program
make_program_folder "$program_folder" "$prog"


fail_details() { windows; }

# The tree is read whole first: grep -q ending a pipe early would fail it
# under pipefail.
windows() { xwininfo -root -tree 2>/dev/null || true; }
guide_shown() { local tree; tree=$(windows); grep -q ' 1024x768+' <<<"$tree"; }
program_window() { local tree; tree=$(windows); grep -m1 '"QuorV12": ("QuorV12"' <<<"$tree" || true; }
program_windows() { local tree; tree=$(windows); grep '"QuorV12": ("QuorV12"' <<<"$tree" || true; }
# One of the program's windows (a box may stand beside the main window).
main_maximised() {
  local line id
  while read -r line; do
    [ -n "$line" ] || continue
    id=$(awk '{print $1}' <<<"$line")
    if [ -n "$wm" ]; then
      grep -q " ${width}x" <<<"$line" && return 0
    else
      grep -q _NET_WM_STATE_MAXIMIZED_HORZ <<<"$(xprop -id "$id" _NET_WM_STATE)" && return 0
    fi
  done <<<"$(program_windows)"
  return 1
}

check_shot() { # <file> <what>
  local size colours
  size=$(identify -format '%wx%h' "$1")
  [ "$size" = "${width}x${height}" ] || fail "$2: screenshot is $size"
  colours=$(identify -format '%k' "$1")
  [ "$colours" -ge 16 ] || fail "$2: screenshot has only $colours colours"
  echo "$2: $1 ($size, $colours colours)"
}

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

# The screen, taken again until it shows what it is read for: a window is
# drawn a moment after it is mapped.
shot_until() { # <file> <check>
  import -window root "$1"
  "$2"
}
guide_shot=$shots/first-start-guide.png
main_shot=$shots/next-start-main-window.png
# The guide's window, not an empty screen: its background at the centre top.
guide_on_screen() { [ "$(pixel "$guide_shot" 640 30)" != "$(pixel "$guide_shot" 5 5)" ]; }
# The navigation bar at the left edge; with a window manager the window
# reaches the right edge.
nav_colour() { pixel "$main_shot" 10 $((height / 2)); }
right_colour() { pixel "$main_shot" $((width - 10)) $((height / 2)); }
main_on_screen() {
  [ "$(nav_colour)" = "srgb(34,49,77)" ] && { [ -z "$wm" ] || [ "$(right_colour)" = "srgb(236,240,246)" ]; }
}

start_program() { # <log>
  (cd "$prog" && exec ./QuorV12) >"$1" 2>&1 &
  program=$!
  pids+=($program)
}

stop_program() {
  kill "$program"
  wait "$program" 2>/dev/null || true
}

# 1. First start: the guide.
start_program "$work/first.log"
wait_for 20 guide_shown || fail "the guide did not appear"
grep -qx 'firstStartup=true' "$state" || fail "record/firstStartup was not stored"
wait_for 20 shot_until "$guide_shot" guide_on_screen || fail "first start: no guide window on the screen"
check_shot "$guide_shot" "first start"
stop_program

# 2. Next start: the main window, maximised, with its navigation bar.
start_program "$work/next.log"
wait_for 20 main_maximised || fail "the main window was not shown maximised"
! guide_shown || fail "the guide appeared again"
wait_for 20 shot_until "$main_shot" main_on_screen ||
  fail "next start: no navigation bar at the left edge or, with a window manager, the window short of the right edge (found $(nav_colour) and $(right_colour))"
check_shot "$main_shot" "next start"

# 3. A second concurrent start.
set +e
(cd "$prog" && timeout 20 ./QuorV12) >"$work/second.log" 2>&1
code=$?
set -e
[ $code -eq 0 ] || fail "the second start exited with $code"
wait_for 5 grep -q 'Message from a second start: "raise_window_noop"' "$work/next.log" ||
  fail "the running copy did not get the second start's message"
kill -0 "$program" || fail "the running copy ended"
stop_program

# 4. A start on a broken folder.
box_shown() { local found; found=$(program_window); [ -n "$found" ] && ! grep -q " ${width}x" <<<"$found"; }
printf 'update journal 1\nthe rest lost\n' >"$prog/.update-journal"
start_program "$work/broken.log"
wait_for 20 grep -q 'the program folder needs installing again' "$work/broken.log" ||
  fail "a start on a broken folder did not log it"
wait_for 20 box_shown || fail "a start on a broken folder showed no box"
! guide_shown && ! main_maximised || fail "a start on a broken folder showed the program's windows"
import -window root "$shots/broken-folder-start.png"
stop_program
rm "$prog/.update-journal"

# 5. An empty journal and a damaged skin.
skin_box_shown() { [ "$(program_windows | grep -c .)" -ge 2 ]; }
cp "$prog/color_0.xml" "$work/color_0.xml"
head -c 200 "$work/color_0.xml" >"$prog/color_0.xml"
: >"$prog/.update-journal"
start_program "$work/damaged-skin.log"
wait_for 20 main_maximised || fail "a start after an empty journal showed no main window"
[ ! -e "$prog/.update-journal" ] || fail "the empty journal stayed"
wait_for 10 skin_box_shown || fail "no box said that the skin was replaced"
import -window root "$shots/damaged-skin-start.png"
# The navigation bar's 34,49,77 under the mask over the window while a box
# is open (black at 80 of 255), and the box's title bar in the skin's 54,99,176.
nav=$(pixel "$shots/damaged-skin-start.png" 10 $((height - 10)))
[ "$nav" = "srgb(23,34,53)" ] || fail "damaged skin: the navigation bar is not in the shipped skin's colour (found $nav)"
box_at=$(program_windows | grep -v " ${width}x" | awk '{print $NF}' | head -n1)
box_x=$(cut -d+ -f2 <<<"$box_at")
box_y=$(cut -d+ -f3 <<<"$box_at")
title=$(pixel "$shots/damaged-skin-start.png" $((box_x + 10)) $((box_y + 5)))
[ "$title" = "srgb(54,99,176)" ] || fail "damaged skin: the box is not in the shipped skin's colours (found $title)"
stop_program
cp "$work/color_0.xml" "$prog/color_0.xml"
echo "start-up under Xvfb: passed${wm:+ (window manager $wm)}"
