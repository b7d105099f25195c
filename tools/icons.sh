#!/usr/bin/env bash
# Draws a contact sheet of each folder of flat pictures in assets/art. Installs rsvg-convert and ImageMagick when they
# are missing.
#
#     tools/icons.sh FOLDER
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
source "$root/scripts/setup.sh"
install_packages tools
mkdir -p "${1:?the folder for the sheets}"
out=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

cd "$(dirname "$0")/../assets/art"
for folder in */; do
    [[ $folder == figures/ ]] && continue # Their pieces make sense only on the sheets of vallum-figures.
    mkdir "$work/$folder"
    for picture in "$folder"*.svg; do rsvg-convert -a -w 112 -h 112 "$picture" >"$work/${picture%.svg}.png"; done
    montage -font "$(fc-match -f '%{file}' sans)" -label %t "$work/$folder"*.png -background '#dcc9a0' -tile 14x \
        -geometry 112x112+6+6 "$out/${folder%/}.png"
done
