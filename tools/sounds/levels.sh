#!/bin/sh
# Level report of the committed sounds: peak and RMS (dBFS) and length of every file, then a
# few sounds rendered through the game's gain stage at the volumes the game uses.
#   tools/sounds/levels.sh <path of cooking_sound_render>
set -eu
render=${1:?usage: levels.sh <cooking_sound_render>}
dir=$(cd "$(dirname "$0")/../../assets/sounds" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

stat_line() {
  sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/{pk=$4} /^RMS lev dB/{rms=$4} END{printf "%s | %s", pk, rms}'
}

echo "| id | peak dBFS | RMS dBFS | seconds |"
echo "|---|---|---|---|"
for f in "$dir"/*.ogg; do
  id=$(basename "$f" .ogg)
  printf "| %s | %s | %.2f |\n" "$id" "$(stat_line "$f")" "$(soxi -D "$f")"
done

echo
echo "| id | volume | peak dBFS | RMS dBFS | samples at full scale |"
echo "|---|---|---|---|---|"
for case in click:2 powder2:2 water:2 sparysound:2 yesobj:2 yesobj:1 Mixer:0.4 manvoice:0.4 \
            fireworks:0.2 manfall:0.2 soundbg1:0.4 soundbg2:0.1; do
  id=${case%%:*}
  volume=${case#*:}
  "$render" "$dir/$id.ogg" "$volume" "$tmp/out.wav"
  full=$(sox "$tmp/out.wav" -t s16 - | od -An -v -td2 -w2 | awk '$1>=32767||$1<=-32767{n++} END{print n+0}')
  printf "| %s | %s | %s | %s |\n" "$id" "$volume" "$(stat_line "$tmp/out.wav")" "$full"
done
