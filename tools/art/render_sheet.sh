#!/bin/sh
# Dev check: renders every SVG under assets/art/<dir> to PNG and makes a labelled contact sheet.
# Usage: tools/art/render_sheet.sh shell /tmp/sheet_shell.png  (needs rsvg-convert, montage)
set -e
dir="$1"; out="$2"
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
for f in $(cd "$root/assets/art" && find "$dir" -name '*.svg' | sort); do
  name=$(echo "$f" | sed 's/\.svg$//; s#/#__#g')
  rsvg-convert -w 256 -h 256 --keep-aspect-ratio -b '#808080' "$root/assets/art/$f" -o "$tmp/$name.png"
done
montage -label '%t' "$tmp"/*.png -tile 8x -geometry 256x256+4+4 -pointsize 14 -background '#404040' -fill white "$out"
rm -rf "$tmp"
