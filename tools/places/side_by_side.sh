#!/bin/sh
# Writes, for every map of real places (gen_place_maps) and every map text of a real place
# (gen_place_text_maps), its reference of the real regions (each territory's paint point marked
# in its continent's colour) beside its drawn picture, as PNG.
# Usage: tools/places/side_by_side.sh <build folder> <out folder> [size 2 or 3, default 3 (Large)]
# Each map's shares on its regions are printed to <out>/<map>.txt. Needs ImageMagick's convert.
set -eu
build=${1:?build folder}
out=${2:?out folder}
size=${3:-3}
places=$(cd "$(dirname "$0")" && pwd)
texts=$(cd "$places/../placetexts" && pwd)
mkdir -p "$out"
# One map: its generator's --reference run, then the picture as PNG and its last line shown.
side() {
    map=$1
    shift
    if "$@" > "$out/$map.txt"; then
        convert "$out/$map.bmp" "$out/$map-side-by-side.png" && rm "$out/$map.bmp"
        tail -n 1 "$out/$map.txt"
    fi
}
for folder in "$places"/*/; do
    map=$(basename "$folder")
    [ -f "$folder/layout.txt" ] || [ -f "$folder/geography.txt" ] || continue
    side "$map" "$build/tools/gen_place_maps" "$places" "$build/app/res" "$map" --reference \
        "$out/$map.bmp" "$size"
done
for folder in "$texts"/*/; do
    map=$(basename "$folder")
    [ -f "$folder/map.txt" ] || continue
    side "$map" "$build/tools/gen_place_text_maps" "$texts" "$build/app/res" --reference "$map" \
        "$out/$map.bmp" "$size"
done
