#!/usr/bin/env bash
# Redraws the application's icon, assets/icon.png (512 x 512): a "Q" ring with a bright centre on
# a rounded dark square. The file is committed and is the only source of the icon: the web export
# makes /favicon.ico from it and the host's build renders the desktop icon sizes from it. Run this
# only to change the picture.
set -euo pipefail
cd "$(dirname "$0")/.."
convert \( -size 512x512 gradient:'#12314F'-'#1B1738' \) \
  \( -size 512x512 xc:black -fill white -draw "roundrectangle 16,16 495,495 104,104" \) \
  -alpha off -compose CopyOpacity -composite -compose Over \
  -fill none -stroke '#4FD1C5' -strokewidth 52 -draw "circle 248,244 248,108" \
  -strokewidth 56 -draw "line 318,316 398,396" \
  -stroke none -fill '#F6C453' -draw "circle 248,244 248,210" \
  -depth 8 -strip assets/icon.png
