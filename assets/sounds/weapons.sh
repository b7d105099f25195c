# Blows and shots. Each comes in several takes, at a pitch given in hundredths.

# partials PITCH HZ...
partials() { for hz in "${@:2}"; do printf '%s ' $((hz * $1 / 100)); done; }

swish() { # AT DB SECONDS HZ
    hiss "$1" "$2" "$3" bandpass "$4" 1.5q bandpass "$4" 1q fade h "$(calc "$3 * 0.35")" -0 "$(calc "$3 * 0.6")"
}

take=0
for pitch in 100 86 113 93 122; do
    ((++take))
    swish 0 -16 0.08 1800
    burst 0.04 0 0.12 highpass 1500
    ring 0.04 -2 0.75 "$(partials $pitch 1870 2630 2665 3910 5170 6840 8310)"
    ring 0.04 -5 0.3 "$(partials $pitch 540 890 1310)"
    burst 0.05 -14 0.45 bandpass $((pitch * 55)) 4q
    save battle/sword$take -3 0.45 norm gain -l 4
done

# A point driven into a shield.
take=0
for pitch in 100 84 118; do
    ((++take))
    swish 0 -12 0.1 1200
    ring 0.06 0 0.28 "$(partials $pitch 190 330 520 810)" gain 30 overdrive 8 0
    burst 0.06 -1 0.18 bandpass $((pitch * 13)) 0.8q
    ring 0.06 -12 0.35 "$(partials $pitch 2300 3450 4900)"
    save battle/spear$take -3 0.28
done

take=0
for pitch in 100 88 114; do
    ((++take))
    swish 0 0 0.18 $((pitch * 14))
    swish 0.07 -2 0.26 $((pitch * 8))
    save battle/javelin$take -11 0.33

    buzz 0 0 0.35 "$(partials $pitch 215 180 172 170)" 0.02 lowpass 1300 fade l 0 -0 0.34 fade t 0.002
    burst 0 -4 0.05 bandpass 1900 1q
    swish 0.02 -7 0.24 $((pitch * 30))
    save battle/bow$take -9 0.28

    # The head bites and the shaft quivers.
    burst 0 0 0.1 bandpass $((pitch * 18)) 0.7q
    ring 0 -1 0.18 "$((pitch * 3))/120"
    buzz 0.01 -10 0.4 "$(partials $pitch 52 46)" 0.05 bandpass 700 2q fade l 0 -0 0.39
    save battle/arrow_hit$take -4 0.22
done

take=0
for pitch in 100 90; do
    ((++take))
    burst 0 -2 0.07 bandpass 2400 1q
    ring 0.02 0 0.4 "$(partials $pitch 120 215 370 590)" gain 30 overdrive 10 0
    buzz 0.02 -2 0.9 "$(partials $pitch 112 88 84 82 82)" 0.03 lowpass 1100 fade l 0 -0 0.89
    swish 0.04 -9 0.4 $((pitch * 16))
    save battle/ballista$take -3 0.55
done
