#!/usr/bin/env bash
# render-sound.sh SOURCE FOLDER SOUNDFONT: renders a score (.abc) or a file of recipes (.sh) into WAV files.
#
# A score becomes the loop music/NAME. Its line "% loop: N beats" says where it starts over.
# A recipe lays layers over each other and ends with `save`. A layer's first two arguments are its start in seconds and
# its peak in dB; whatever follows its own arguments is a chain of sox effects.
set -euo pipefail
export LC_ALL=C

source=$1 folder=$2 soundfont=$3
rate=32000         # Recording::kRate
music_loudness=-24 # dB RMS above the bass
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
layers=() # sox's input arguments for the sound being made
count=0   # layers so far; it seeds the next one, so that no two are alike

sox() { command sox -R -V1 "$@"; }
calc() { awk "BEGIN { print $1 }"; }

# perform SCORE WAV. A slip in the score, such as a short bar, fails the build.
perform() {
    if abc2midi "$1" -o "$scratch/score.mid" 2>&1 | grep -E 'Error|Warning' >&2; then exit 1; fi
    fluidsynth -niq -r $rate -g 0.4 -C 0 -O float -F "$2" -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 \
        -o synth.reverb.width=1 -o synth.reverb.level=0.7 "$soundfont" "$scratch/score.mid"
}

# fold IN SECONDS OUT: lays what rings on after the end over the start, so that the loop has no seam.
fold() {
    sox "$1" "$scratch/tail.sox" pad 0 "$2" trim "$2" "$2"
    sox -m -v 1 "$1" -v 1 "$scratch/tail.sox" "$3" trim 0 "$2"
}

# publish IN NAME EFFECT...: the file is replaced whole, since a running game may have it open.
publish() {
    mkdir -p "$(dirname "$folder/$2")"
    sox -D "$1" -b 16 -e signed -t wav "$folder/$2.part" "${@:3}"
    mv "$folder/$2.part" "$folder/$2.wav"
}

render_score() {
    local beats tempo loudness
    beats=$(sed -n 's/^% loop: \([0-9]*\) beats.*/\1/p' "$source")
    tempo=$(sed -n 's/^Q:.*=//p' "$source")
    perform "$source" "$scratch/take.wav"
    fold "$scratch/take.wav" "$(calc "${beats:?the score has no loop line} * 60 / $tempo")" "$scratch/loop.sox"
    loudness=$(sox "$scratch/loop.sox" -n highpass 100 stats 2>&1 | awk '/^RMS lev/ { print $4 }')
    publish "$scratch/loop.sox" "music/$(basename "$source" .abc)" gain -l "$(calc "$music_loudness + 1 - $loudness")" gain -1
}

# layer INPUT AT DB EFFECT...
layer() {
    local file=$scratch/$((++count)).sox input
    read -ra input <<<"$1"
    (cd "$scratch" && sox "${input[@]}" -c 1 "$file" gain -30 "${@:4}" norm $(($3 - 20)) pad "$2")
    layers+=(-v 1 "$file")
}

# hiss AT DB SECONDS: noise.
hiss() {
    local skip=$((count * 997 % 16000))s
    layer "-r $rate -n" "$1" "$2" synth "$3+$skip" whitenoise gain -30 trim "$skip" "${@:4}"
}

# burst AT DB SECONDS: noise that strikes and dies away.
burst() { hiss "$@" fade l 0 -0 "$(calc "$3 * 0.99")" fade t 0.001; }

# ring AT DB SECONDS "HZ...": a struck body with these partials. "120/50" is one that falls.
ring() {
    local partials=() hz
    for hz in $4; do partials+=(sine "$hz"); done
    layer "-r $rate -c $((${#partials[@]} / 2)) -n" "$1" "$2" synth "$3" "${partials[@]}" gain -30 remix - "${@:5}" \
        fade l 0 -0 "$(calc "$3 * 0.99")" fade t 0.001
}

# buzz AT DB SECONDS "HZ..." ROUGHNESS: pulses whose pitch passes through those points, each off by a random share.
# Filtered, they make a throat; slow ones make a creak.
buzz() {
    awk -v rate=$rate -v seconds="$3" -v contour="$4" -v roughness="$5" -v seed=$count 'BEGIN {
        srand(seed); points = split(contour, hz); frames = int(seconds * rate); speed = level = 1
        print "; Sample Rate " rate
        for (i = 0; i < frames; i++) {
            place = 1 + (points - 1) * i / frames; k = int(place)
            phase += (hz[k] + (hz[k + 1] - hz[k]) * (place - k)) * speed / rate
            if (phase >= 1) { phase -= 1; speed = 1 + roughness * (2 * rand() - 1); level = 1 - 2 * roughness * rand() }
            print 0, level * (0.5 - phase)
        }
    }' | sox -t dat - "$scratch/buzz.sox"
    layer buzz.sox "$1" "$2" "${@:6}"
}

# whistle AT DB SECONDS HZ: a soft-edged pure tone, or a glide such as "3000/4200".
whistle() {
    local half
    half=$(calc "$3 * 0.49")
    layer "-r $rate -n" "$1" "$2" synth "$3" sine "$4" gain -30 fade h "$half" -0 "$half" "${@:5}"
}

# play AT DB PROGRAM "NOTES": a General MIDI instrument, or "drums". In the ABC notes one unit is a tenth of a second.
play() {
    local instrument="program $3"
    [[ $3 != drums ]] || instrument="channel 10"
    printf '%s\n' X:1 T:Layer M:none L:1/8 Q:1/4=300 K:C "%%MIDI $instrument" "%%MIDI control 91 60" \
        "%%MIDI chordattack 0" "!f! $4" >"$scratch/layer.abc"
    perform "$scratch/layer.abc" "$scratch/layer.wav"
    layer layer.wav "$1" "$2" remix - "${@:5}"
}

mix_layers() {
    sox -m "${layers[@]}" -r $rate -c 1 -n "$scratch/mix.sox" trim 0 "$1" highpass 35 "${@:2}"
    layers=()
}

# save NAME DB SECONDS EFFECT...: mixes the layers so far into a sound with that peak and length.
save() {
    mix_layers "$3" "${@:4}"
    publish "$scratch/mix.sox" "$1" fade h 0 -0 "$(calc "$3 / 4")" norm "$2"
}

# save_loop NAME DB SECONDS: the same for a loop. What goes beyond its length is heard at its start.
save_loop() {
    mix_layers $(($3 * 2))
    fold "$scratch/mix.sox" "$3" "$scratch/loop.sox"
    publish "$scratch/loop.sox" "$1" norm "$2"
}

case $source in
    *.abc) render_score ;;
    *) source "$source" ;;
esac
