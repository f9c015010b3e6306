#!/usr/bin/env bash
# Draws the kit's raster images with ImageMagick: the disconnect and the
# occupied-sensor buttons of the device tree (PNG) and the busy animation
# of the loading overlay (GIF, 12 frames). Run from this folder.
set -euo pipefail

# Disconnect: a red disc with a white power sign crossed out.
convert -size 128x128 xc:none -fill '#e5484d' -draw 'circle 64,64 64,6' \
  -fill none -stroke white -strokewidth 10 -draw 'arc 30,30 98,98 -60,240' \
  -draw 'line 64,22 64,60' -strokewidth 8 -draw 'line 30,98 98,30' \
  PNG32:icon/disConnect.png

# Occupied sensor: an orange gear with an exclamation mark.
gear=()
for angle in 0 45 90 135; do
  gear+=(-draw "translate 64,64 rotate $angle rectangle -10,-58 10,58")
done
convert -size 128x128 xc:none -fill '#f08c00' "${gear[@]}" \
  -draw 'circle 64,64 64,26' -fill white -draw 'roundrectangle 58,40 70,74 4,4' \
  -draw 'circle 64,86 64,93' PNG32:icon/setWaring.png

# Busy animation: twelve dots on a ring, the bright one going round, the
# others darker the longer ago it passed them.
frames=()
for frame in $(seq 0 11); do
  args=()
  for dot in $(seq 0 11); do
    age=$(((frame - dot + 12) % 12))
    grey=$(awk "BEGIN{printf \"%d\", 255 - $age * 14}")
    x=$(awk "BEGIN{printf \"%d\", 50 + 34 * sin($dot * 3.14159265 / 6)}")
    y=$(awk "BEGIN{printf \"%d\", 50 - 34 * cos($dot * 3.14159265 / 6)}")
    args+=(-fill "rgb($grey,$grey,$grey)" -draw "circle $x,$y $((x + 7)),$y")
  done
  convert -size 100x100 xc:none "${args[@]}" "$TMPDIR/wait-$frame.png"
  frames+=("$TMPDIR/wait-$frame.png")
done
convert -delay 8 -loop 0 -dispose background "${frames[@]}" movira/wait.gif
rm -f "${frames[@]}"
