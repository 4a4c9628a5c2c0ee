#!/bin/sh
# Writes, for every map of real places drawn by gen_place_maps, its reference (the real regions,
# each territory's paint point marked in its continent's colour) beside its drawn picture, as PNG.
# Usage: tools/places/side_by_side.sh <build folder> <out folder> [size 1..3, default 3 (Large)]
# Each map's shares on its regions are printed to <out>/<map>.txt. Needs ImageMagick's convert.
set -eu
build=${1:?build folder}
out=${2:?out folder}
size=${3:-3}
places=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
for folder in "$places"/*/; do
    map=$(basename "$folder")
    [ -f "$folder/layout.txt" ] || [ -f "$folder/geography.txt" ] || continue
    if "$build/tools/gen_place_maps" "$places" "$build/app/res" "$map" --reference \
        "$out/$map.bmp" "$size" > "$out/$map.txt"; then
        convert "$out/$map.bmp" "$out/$map-side-by-side.png" && rm "$out/$map.bmp"
        tail -n 1 "$out/$map.txt"
    fi
done
