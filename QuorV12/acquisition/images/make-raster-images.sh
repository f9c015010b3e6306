#!/usr/bin/env bash
# Draws the cart panels' start and stop buttons with ImageMagick (PNG, at
# the resource paths the panels load them from). Run from this folder.
set -euo pipefail

# Start: a blue disc with a white triangle.
convert -size 128x128 xc:none -fill '#3F4D9B' -draw 'circle 64,64 64,6' \
  -fill white -draw 'polygon 50,38 50,90 94,64' PNG32:icon/trailer_start_highlight.png

# Stop: a red disc with a white square.
convert -size 128x128 xc:none -fill '#e5484d' -draw 'circle 64,64 64,6' \
  -fill white -draw 'roundrectangle 42,42 86,86 6,6' PNG32:icon/trailer_stop_highlight.png
