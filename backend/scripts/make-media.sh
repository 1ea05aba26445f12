#!/usr/bin/env bash
# Regenerates the sample media under backend/media/. The files are committed, so CI
# does not need ImageMagick or ffmpeg; run this only to change them.
set -euo pipefail
cd "$(dirname "$0")/.."
out=media
mkdir -p "$out/covers" "$out/categories" "$out/videos" "$out/banners" "$out/files" "$out/audio" "$out/hls"

font=DejaVu-Sans-Bold

cover() { # name colour-from colour-to label
  convert -size 474x300 "gradient:$2-$3" -gravity center -fill white -font "$font" \
    -pointsize 64 -annotate 0 "$4" -strip "$out/covers/$1"
}
cover cover-1.png '#0f4c5c' '#2bb3c0' 'ECU'
cover cover-2.jpg '#3a0ca3' '#7209b7' 'CAN'
cover cover-3.webp '#14213d' '#fca311' 'DIAG'
cover cover-4.jpg '#2d6a4f' '#95d5b2' 'ELEC'
cover cover-5.png '#6a040f' '#e85d04' 'IMMO'
cover cover-6.webp '#264653' '#e9c46a' 'LAB'
# A tall picture, so that the course page's cover box follows the picture's own ratio.
convert -size 300x400 'gradient:#1d3557-#a8dadc' -gravity center -fill white -font "$font" \
  -pointsize 48 -annotate 0 'TALL' -strip "$out/covers/cover-tall.jpg"

category() { # name colour label
  convert -size 128x128 xc:none -fill "$2" -draw 'roundrectangle 8,8 120,120 20,20' \
    -gravity center -fill white -font "$font" -pointsize 40 -annotate 0 "$3" -strip "$out/categories/$1"
}
category ecu.png '#0f766e' 'E'
category electrical.png '#b45309' 'B'
category immobilizer.png '#7c3aed' 'I'
category engine.webp '#be123c' 'M'

convert -size 960x360 'gradient:#0b132b-#3a506b' -gravity center -fill white -font "$font" \
  -pointsize 56 -annotate 0 'QUORVANE' -strip -quality 80 "$out/banners/banner-1.jpg"
convert -size 960x360 'gradient:#5f0f40-#fb8b24' -gravity center -fill white -font "$font" \
  -pointsize 56 -annotate 0 'NEW COURSES' -strip -quality 80 "$out/banners/banner-2.jpg"

font_file=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
# A plain background with the label and a running clock: cheap to encode and easy to
# see moving when a test checks that playback or a seek happened.
picture() { # width height label
  local fs=$(( $2 / 6 ))
  printf '%s' "drawtext=fontfile=$font_file:text='$3':fontsize=$fs:fontcolor=white:x=(w-tw)/2:y=h/2-th,drawtext=fontfile=$font_file:text='%{pts\\:hms}':fontsize=$(( fs / 2 )):fontcolor=yellow:x=(w-tw)/2:y=h/2+th"
}

# Lessons as the platform serves them: H.264 (main profile) with AAC sound in MP4, the
# index at the front so playback starts before the whole file is there.
mp4() { # name width height label colour
  ffmpeg -loglevel error -y -f lavfi -i "color=c=$5:size=$2x$3:rate=24:duration=5" \
    -f lavfi -i "sine=frequency=440:duration=5" -vf "$(picture "$2" "$3" "$4")" \
    -c:v libx264 -profile:v main -pix_fmt yuv420p -preset veryslow -crf 30 -g 24 \
    -c:a aac -b:a 32k -ac 1 -movflags +faststart -map_metadata -1 -fflags +bitexact \
    "$out/videos/$1"
}
mp4 intro-360.mp4 320 180 '360p' '0x1d3557'
mp4 intro-720.mp4 480 270 '720p' '0x3a0ca3'

# The same lesson as an HLS stream: a playlist of one-second MPEG-TS segments.
rm -rf "$out/hls/intro" && mkdir -p "$out/hls/intro"
ffmpeg -loglevel error -y -i "$out/videos/intro-360.mp4" -c copy -f hls -hls_time 1 \
  -hls_playlist_type vod -hls_segment_filename "$out/hls/intro/segment-%d.ts" "$out/hls/intro/index.m3u8"

# One WebM (VP8 and Vorbis) stays, to show that other formats still play.
ffmpeg -loglevel error -y -f lavfi -i "color=c=0x2d6a4f:size=320x180:rate=24:duration=5" \
  -f lavfi -i "sine=frequency=440:duration=5" -vf "$(picture 320 180 'TESTIMONIAL')" \
  -c:v libvpx -b:v 120k -deadline good -cpu-used 4 -c:a libvorbis -b:a 48k -ac 1 \
  "$out/videos/testimonial.webm"

convert -size 480x480 'gradient:#22223b-#9a8c98' -gravity center -fill white -font "$font" \
  -pointsize 40 -annotate 0 'POSTER' -strip -quality 75 "$out/covers/intro-poster.jpg"

# Short spoken-word stand-ins for audio lessons: MP3, and AAC in an M4A.
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=330:duration=6" -ac 1 -c:a libmp3lame -b:a 32k "$out/audio/lesson.mp3"
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=550:duration=6" -ac 1 -c:a aac -b:a 32k \
  -movflags +faststart -map_metadata -1 -fflags +bitexact "$out/audio/lesson.m4a"

# Course files: a one-page PDF and a small zip.
python3 scripts/one-page-pdf.py "$out/files/handout.pdf" 'Quorvane sample handout' 28 120
(cd "$out/files" && rm -f wiring.zip && printf 'Sample wiring notes\n' > wiring.txt && \
  python3 -c "import zipfile; z=zipfile.ZipFile('wiring.zip','w'); z.write('wiring.txt'); z.close()" && rm wiring.txt)

du -ah "$out" | sort -h | tail -30
