#!/usr/bin/env bash
# Photographs every screen, window and popup of the game, and lists the texts that overflow.
#
#     tools/tour.sh FOLDER [SIZE [LANGUAGE [VISIT...]]]        tools/tour.sh /tmp/tour 1024x768 de store pause
#
# The visits are in tools/tour.json. Each starts the pilot on a "save" of tests/play/saves with some "changes", perhaps
# with other "settings" and changes to the "balance", and plays its "steps": the pilot's commands, and `look NAME [S]`
# wherever there is something to see after 1.2 (or S) seconds. FOLDER gets NAME.png for each, and contact sheets.
# jq writes 5.0 as 5, so a float among the changes needs a fraction. Installs jq and ImageMagick when they are missing.
set -uo pipefail
root=$(realpath "$(dirname "$0")/..")
source "$root/scripts/setup.sh"
install_packages tools
mkdir -p "${1:?the folder for the pictures}"
out=$(realpath "$1") size=${2:-1280x720} language=${3:-en}
visits=("${@:4}")
((${#visits[@]})) || mapfile -t visits < <(jq -r 'keys_unsorted[]' "$root/tools/tour.json")
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

# ask VISIT FILTER: a part of that visit's description.
ask() {
    jq -r --arg language "$language" --arg saves "$root/tests/play/saves" --arg out "$out" \
        --slurpfile packaged "$root/assets/localGameBalance.json" ".\"$1\" | $2" "$root/tools/tour.json"
}

play() {
    local data=$work/$1
    mkdir -p "$data/services"
    ask "$1" '(.settings // {}) + {device: {language: $language}}' >"$data/settings.json"
    ask "$1" '{balance_v3_sufix: "tour", balance_v3_tour: ($packaged[0] + .balance | tojson)}' \
        >"$data/services/remote-config.json"
    ask "$1" 'if .save then .changes + {extends: "\($saves)/\(.save).json", selectedLanguage: $language} else {} end' \
        >"$data/save.json"
    ask "$1" '.steps | join("; ") | gsub("look (?<name>[a-z0-9-]+) ?(?<s>[0-9.]+)?"; "wait \(.s // 1.2); shot \($out)/\(.name).png; ui")
              | split("; ")[]' >"$data/script"
    # Each line that comes out of jq is what went wrong with that command. The first failure ends the visit.
    "$root/build/vallum-pilot" --data-dir "$data" --save "$data/save.json" --size "$size" --time 1767787200 \
        <"$data/script" 2>"$data/log" |
        jq -r --unbuffered '.error // ([.widgets[]? | select(.overflows) | .text] | if . == [] then "" else "overflow: \(.)" end)' |
        while read -r trouble && read -r command <&3; do
            [[ $command == shot* ]] && last=${command##*/}
            [[ -z $trouble ]] || echo "$1, ${last:-start}, $command: $trouble"
            [[ -z $trouble || $command == ui ]] || exit 1
        done 3<"$data/script"
}

for visit in "${visits[@]}"; do
    while (($(jobs -r | wc -l) >= 3)); do wait -n; done
    { play "$visit" || { grep -E '^(exception|vallum):' "$work/$visit/log"; touch "$work/failed"; }; } &
done
wait

pictures=()
for visit in "${visits[@]}"; do
    while read -r picture; do [[ -f $picture ]] && pictures+=("$picture"); done < <(sed -n 's/^shot //p' "$work/$visit/script")
done
# A sheet at a time: one call for every picture runs out of ImageMagick's cache.
font=$(fc-match -f '%{file}' sans)
for ((first = 0; first < ${#pictures[@]}; first += 12)); do
    montage -font "$font" -label %t "${pictures[@]:first:12}" -tile 3x4 -geometry 480x+4+4 \
        "$out/sheet-$((first / 12)).jpg"
done
[[ ! -e $work/failed ]]
