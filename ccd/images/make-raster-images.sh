#!/usr/bin/env bash
# Draws the spectrometer program's images with ImageMagick into icon/: the
# backgrounds of the window and of the guide page, the top bar's buttons,
# the camera indicator (grey: none connected, teal: connected), the guide's
# enter button and the principle diagram in Chinese and in English. Run from
# this folder.
set -euo pipefail
teal='#39C4CE'
# The top bar's buttons and the enter button: a darker teal, on which their
# white glyphs read and which reads on the white bar (5.3:1 both; the
# window's teal was 2.1:1).
buttonTeal='#22767C'
font=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc

# Backgrounds: soft vertical gradients.
convert -size 1024x768 gradient:'#F3FAFB'-'#D5EDF2' PNG24:icon/specialUseExpBg1.png
convert -size 1024x768 gradient:'#FFFFFF'-'#DDF1F4' -fill '#39C4CE22' -draw 'circle 900,700 1200,700' \
  -draw 'circle 60,80 260,80' PNG24:icon/background_hs.png


# Back to the main program: a house.
convert -size 128x128 xc:none -fill "$buttonTeal" -draw 'circle 64,64 64,4' -fill white \
  -draw 'polygon 64,28 100,62 88,62 88,98 72,98 72,76 56,76 56,98 40,98 40,62 28,62' PNG32:icon/main.png
# Guide: an "i".
convert -size 128x128 xc:none -fill "$buttonTeal" -draw 'circle 64,64 64,4' -fill white \
  -draw 'circle 64,38 64,29' -draw 'roundrectangle 55,54 73,100 4,4' PNG32:icon/info.png
# Screenshot: a camera.
convert -size 128x128 xc:none -fill "$buttonTeal" -draw 'circle 64,64 64,4' -fill white \
  -draw 'roundrectangle 28,44 100,92 8,8' -draw 'rectangle 50,36 78,46' -fill "$buttonTeal" -draw 'circle 64,68 64,52' \
  -fill white -draw 'circle 64,68 64,60' PNG32:icon/photo.png
# Camera indicator: a plug on grey or on teal.
for state in ble:'#6E7378' bleHL:"$buttonTeal"; do
  convert -size 128x128 xc:none -fill "${state#*:}" -draw 'circle 64,64 64,4' -fill white \
    -draw 'rectangle 50,30 58,48' -draw 'rectangle 70,30 78,48' -draw 'roundrectangle 40,46 88,76 8,8' \
    -draw 'rectangle 59,76 69,100' PNG32:"icon/${state%%:*}.png"
done
# Back from the guide to the window: a triangle pointing right.
convert -size 128x128 xc:none -fill "$buttonTeal" -draw 'circle 64,64 64,4' -fill white \
  -draw 'polygon 50,34 96,64 50,94' PNG32:icon/SIcon.png

# Principle diagram: the laser, the double slit (spacing d), the distance L
# and the screen with its fringes, Δx apart.
diagram() { # <file> <laser> <slit> <screen>
  local fringes=()
  for k in $(seq -4 4); do
    local y=$((283 + k * 48))
    fringes+=(-fill "rgb(220,30,30)" -draw "rectangle 676,$((y - 9)) 700,$((y + 9))")
  done
  convert -size 812x566 xc:white -stroke none \
    -fill '#555555' -draw 'roundrectangle 30,253 150,313 8,8' \
    -fill 'rgb(230,40,40)' -draw 'rectangle 150,280 300,286' \
    -fill '#222222' -draw 'rectangle 300,130 312,262' -draw 'rectangle 300,274 312,292' -draw 'rectangle 300,304 312,436' \
    -fill '#f0b0b0' -draw 'polygon 312,268 676,90 676,476 312,298' \
    -fill '#222222' -draw 'rectangle 670,60 676,506' "${fringes[@]}" \
    -stroke '#0B3D91' -strokewidth 2 -fill none \
    -draw 'line 312,520 670,520' -draw 'line 312,510 312,530' -draw 'line 670,510 670,530' \
    -draw 'line 286,268 286,298' -draw 'line 280,268 292,268' -draw 'line 280,298 292,298' \
    -draw 'line 720,283 760,283' -draw 'line 720,331 760,331' -draw 'line 740,283 740,331' \
    -stroke none -fill '#0B3D91' -font "$font" -pointsize 26 \
    -annotate +258+262 'd' -annotate +480+512 'L' -annotate +748+318 'Δx' \
    -fill '#021947' -annotate +38+350 "$2" -annotate +262+120 "$3" -annotate +640+46 "$4" \
    PNG24:"$1"
}
diagram icon/guidance.png '激光器' '双缝' '光屏'
diagram icon/guidance_EN.png 'Laser' 'Double slit' 'Screen'
