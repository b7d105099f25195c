# Men and beasts: a buzzing throat and its breath, shaped by the resonances of a mouth.

mouth() { echo "highpass 180 equalizer $1 4q 18 equalizer $2 6q 17 equalizer $3 8q 15 lowpass 3300 lowpass 4500"; }
ah=$(mouth 760 1180 2550) uh=$(mouth 620 1150 2400) oh=$(mouth 480 820 2500) eh=$(mouth 580 1750 2500)

cry() { # AT DB SECONDS "HZ..." MOUTH
    local envelope
    envelope="fade q 0.03 -0 $(calc "$3 * 0.7")"
    buzz "$1" "$2" "$3" "$4" 0.045 $5 $envelope
    hiss "$1" $(($2 - 11)) "$3" lowpass -1 1200 $5 $envelope
}

fall() { # AT DB HZ
    ring "$1" "$2" 0.4 "$3/40"
    burst "$1" $(($2 - 3)) 0.35 lowpass 700
}

take=0
while read -r seconds vowel contour; do
    cry 0 0 "$seconds" "$contour" "${!vowel}"
    fall 0.32 -7 130
    save battle/die$((++take)) -5 0.62
done <<'CRIES'
0.42 ah 175 225 205 160 115
0.26 uh 150 165 125 90
0.36 oh 160 195 150 105
0.48 eh 205 265 245 190 130
0.30 ah 135 170 140 95
CRIES

take=0
for contour in "620 1050 1150 980 1060 860 940 720 800 590 640 430" "540 900 1020 860 930 740 820 610 670 480 380"; do
    ((++take))
    buzz 0 0 0.9 "$contour" 0.06 $eh tremolo 11 65 fade q 0.05 -0 0.5
    cry 0 -7 0.9 "300 420 380 300 190" "$uh tremolo 11 70"
    fall 0.6 -3 105
    save battle/die_horse$take -6 1.05
done

trunk="highpass 350 equalizer 1100 2q 12 equalizer 2300 3q 12 norm -3 overdrive 12 0 lowpass 4200"
trumpeting() { # SECONDS "HZ..."
    buzz 0 0 "$1" "$2" 0.05 $trunk tremolo 33 35 fade q 0.08 -0 0.4
    buzz 0.015 -5 "$1" "$2" 0.16 $trunk fade q 0.1 -0 0.4
    buzz 0 -9 "$1" "55 75 50" 0.1 lowpass 500 fade q 0.1 -0 0.4
}

trumpeting 1.1 "290 500 570 590 575 545 400"
save battle/elephant1 -9 1.5 reverb 45
trumpeting 0.9 "330 540 510 630 650 470"
save battle/elephant2 -9 1.3 reverb 45
trumpeting 1.3 "430 530 470 390 300 210 140"
fall 1.1 3 100
fall 1.25 0 80
save battle/die_elephant1 -2 1.9 reverb 45

# Two strides of three beats.
take=0
for hz in 330 290; do
    for beat in "0 -6 0" "0.085 -4 60" "0.18 0 -40" "0.4 -6 20" "0.49 -4 80" "0.58 0 -30"; do
        read -r at db shift <<<"$beat"
        ring "$at" "$db" 0.17 "150/70 $((hz + shift)) $((hz * 2 + shift * 3))"
        burst "$at" $((db - 3)) 0.11 bandpass 1100 0.9q
    done
    save battle/gallop$((++take)) -3 0.85
done

# The line roars over a horn and the beating of shields.
for hz in 142 157 171 186 199 214 231 252 277; do
    buzz 0.$((100 + hz * 37 % 170)) -7 1.6 "$((hz * 3 / 4)) $hz $((hz + 14)) $((hz + 6)) $((hz + 11)) $((hz - 8)) $((hz * 3 / 4))" \
        0.07 $(mouth $((620 + hz * 2 / 3)) $((1000 + hz)) $((2200 + hz * 2))) fade q 0.15 -0 0.7
done
hiss 0.1 -7 1.8 lowpass -1 1000 $ah fade q 0.2 -0 0.9
play 0 -3 60 "[D,D]2 [A,A]12"
play 0 0 116 "C,2 C,6 C,6"
save battle/war_cry -2 2.3 reverb 55
