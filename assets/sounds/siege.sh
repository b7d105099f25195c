# Timber and stone: rams, catapults, boulders and the gate.

outdoors="reverb 35 70 60"

boom() { # AT DB SECONDS HZ
    ring "$1" "$2" "$3" "$4/$(($4 / 4))" gain 30 overdrive 9 0
    burst "$1" $(($2 - 1)) "$3" lowpass $(($4 * 4)) lowpass 1200
}

knock() { # AT DB HZ
    ring "$1" "$2" 0.35 "$3 $(($3 * 17 / 10)) $(($3 * 27 / 10)) $(($3 * 41 / 10))"
    burst "$1" $(($2 - 2)) 0.16 bandpass $(($3 * 5)) 0.8q
}

creak() { # AT DB SECONDS "HZ..."
    buzz "$1" "$2" "$3" "$4" 0.12 highpass 300 equalizer 480 9q 22 equalizer 930 10q 20 equalizer 1650 9q 16 \
        lowpass 3000 fade h 0.08 -0 0.15
}

# Splinters or stones coming down: sparse irregular clicks.
debris() { # AT DB SECONDS HZ
    local fade
    fade=$(calc "$3 * 0.95")
    buzz "$1" "$2" "$3" "70 30 12" 0.48 highpass 400 bandpass "$4" 4q fade t 0 -0 "$fade"
    buzz "$1" "$2" "$3" "45 22 9" 0.48 highpass 400 bandpass $(($4 * 2 / 5)) 6q fade t 0 -0 "$fade"
    hiss "$1" $(($2 - 9)) "$3" bandpass "$4" 0.6q lowpass 4000 fade t 0.02 -0 "$(calc "$3 * 0.8")"
}

take=0
for hz in 125 108; do
    ((++take))
    boom 0 0 1 $hz
    knock 0 0 $((hz + 30))
    debris 0.04 -15 0.35 1700
    save battle/ram$take -3 0.8 $outdoors

    boom 0 0 0.9 $((hz - 15))
    knock 0.02 -7 $hz
    boom 0.17 -5 0.7 $hz
    save battle/stomp$take -4 0.7

    creak 0 -5 0.35 "60 $hz 45"
    knock 0.2 -2 $((hz * 2))
    boom 0.33 0 1 $hz
    debris 0.2 -4 0.9 1500
    knock 0.58 -7 $((hz * 3))
    save battle/die_ram$take -2 1.3 $outdoors
done

take=0
for hz in 130 105 150; do
    ((++take))
    boom 0 0 1.5 $hz
    burst 0 -4 0.3 bandpass 900 0.5q
    debris 0.07 -12 0.8 $((hz * 16))
    save battle/boulder_hit$take -3 1.1 $outdoors
done

for at in 0 0.16 0.32 0.49 0.67 0.86; do knock $at -2 520; done
creak 0 -3 1.05 "28 44 39 62 80"
knock 1.08 0 230
save battle/catapult_reload -4 1.35

knock 0 -7 480
creak 0.02 -11 0.25 "60 140"
hiss 0.05 -4 0.6 bandpass 520 1.4q lowpass 1800 fade h 0.18 -0 0.4
knock 0.22 0 135
boom 0.22 -3 0.7 115
save battle/catapult_shoot -4 0.9 $outdoors

# Far-off engines let go, and the stones come whistling down.
for at in 0 0.11 0.26; do boom $at -5 0.6 120; done
hiss 0.05 0 1.4 bandpass 430 1q lowpass 1500 tremolo 9 35 fade h 0.8 -0 0.5
whistle 0.1 -15 1.3 1500/620
whistle 0.25 -18 1.15 1250/540
save battle/shower_start -6 1.5

boom 0 0 2.2 115
burst 0 -3 0.4 bandpass 800 0.5q
boom 0.13 -3 1.4 150
boom 0.3 -2 1.8 95
boom 0.47 -6 1.4 130
debris 0.1 -10 1.5 1900
save battle/shower_hit -2 1.9 $outdoors

knock 0 0 170
creak 0.12 -3 1.4 "24 48 70 58 92 66 30"
hiss 0.1 -11 1.5 lowpass 220 lowpass 400 fade h 0.4 -0 0.6
knock 1.5 -5 130
save battle/gate_open -9 1.9 $outdoors

boom 0 0 2 120
burst 0 0 0.35 bandpass 1700 0.5q
knock 0 -1 190
creak 0.1 -7 0.55 "130 80 35"
debris 0.02 -4 1.7 1600
boom 0.6 -1 2 95
knock 0.62 -3 150
knock 0.92 -8 270
ring 0.66 -17 1.2 "730 1190 1960 2870"
save battle/gate_destroy -2 2.3 $outdoors
