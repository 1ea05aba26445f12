#!/usr/bin/env bash
# Regenerates the English section's built-in pictures under web/assets/. The files are
# committed (CI needs no ImageMagick); run this only to change them. The tables in
# screens/foreign/content.ts carry each picture's width and height, and a unit test checks
# them against these files.
set -euo pipefail
cd "$(dirname "$0")/.."
font=DejaVu-Sans-Bold
banners=assets/foreign/banners
courses=assets/foreign/courses
images=assets/images
mkdir -p "$banners" "$courses" "$images"

picture() { # out width height colour-from colour-to label [extra convert options...]
  local out=$1 w=$2 h=$3 from=$4 to=$5 label=$6
  shift 6
  local size=$(( (w < h ? w : h) / 7 ))
  convert -size "${w}x${h}" "gradient:$from-$to" \
    -fill 'rgba(255,255,255,0.10)' -draw "circle $(( w * 3 / 4 )),$(( h / 3 )) $(( w * 3 / 4 + h / 4 )),$(( h / 3 ))" \
    -gravity center -fill white -font "$font" -pointsize "$size" -annotate 0 "$label" \
    -strip "$@" "$out"
}

picture "$banners/car-diagnostics.webp" 2048 1117 '#0b1f14' '#3f8f1f' 'DIAGNOSTICS' -quality 60
picture "$banners/workshop-repair.webp" 1536 1029 '#141b2d' '#5b7f2a' 'WORKSHOP' -quality 60
picture "$banners/ecu-repair-cloning.jpg" 1200 800 '#1b2a1f' '#6eeb00' 'ECU' -quality 70
picture "$courses/electrical-foundations-cover.jpg" 720 404 '#2a1b05' '#e0a21b' 'ELECTRICAL' -quality 75
picture "$courses/ecu-diagnostics-cover.jpg" 1280 720 '#08202a' '#2bb3c0' 'ECU' -quality 70
picture "$courses/multiplex-networks-cover.jpg" 1280 720 '#1e0b2e' '#8e44ad' 'CAN BUS' -quality 70
# The article picture: its name holds spaces and commas on purpose, so its served address
# must be percent-encoded to be found. Few colours keep the PNG small.
picture "PNG8:$images/ecu diagnostics, first steps, workshop.png" 1254 1254 '#0f2d1a' '#6eeb00' 'ECU' -colors 32

identify "$banners"/* "$courses"/* "$images"/*.png
