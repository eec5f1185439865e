#!/bin/sh
# zip_test.sh WORK ZIP STAGE
# The portable zip unpacks to one Kevora folder holding exactly the staged files.
set -eu
work=$1 zip=$2 stage=$3
rm -rf "$work"
mkdir -p "$work"
unzip -q "$zip" -d "$work"
listed=$(cd "$work" && find . -type f | sort | tr '\n' ' ')
expected="./Kevora/README.txt ./Kevora/fonts/ComicNeue-Bold.otf ./Kevora/fonts/ComicNeue-LICENSE.txt ./Kevora/fonts/ComicNeue-Regular.otf ./Kevora/kevora.exe ./Kevora/snd1.wav ./Kevora/snd2.wav "
[ "$listed" = "$expected" ] || { echo "the zip holds: $listed"; echo "expected:      $expected"; exit 1; }
for f in kevora.exe snd1.wav snd2.wav README.txt fonts/ComicNeue-Regular.otf fonts/ComicNeue-Bold.otf fonts/ComicNeue-LICENSE.txt; do
    cmp "$stage/$f" "$work/Kevora/$f"
done
echo "the zip unpacks to Kevora\\ with the game, its sounds, the README and its font"
