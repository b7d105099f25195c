# Buttons, windows and the wheel. The commands are explained in scripts/render-sound.sh.

# A wooden counter set down on a table.
tap() { # AT DB "HZ..."
    ring "$1" "$2" 0.16 "$3"
    burst "$1" $(($2 - 6)) 0.04 bandpass 2600 1q
}

coin() { # AT DB HZ
    ring "$1" "$2" 0.8 "$3 $(($3 * 173 / 100)) $(($3 * 233 / 100))"
    burst "$1" $(($2 - 6)) 0.03 highpass 4000
}

tap 0 0 "620 1010 1730"
save ui/click -9 0.1

tap 0 -2 "560 930 1500"
tap 0.06 0 "390 640 1100"
save ui/close -9 0.18

tap 0 -6 "240 410"
coin 0 -3 3140
coin 0.06 -5 3730
coin 0.105 -7 2790
coin 0.17 0 4190
coin 0.25 -11 3520
save ui/buy -7 0.6

# A scroll unrolls under a sweep of the lyre.
hiss 0 -9 0.3 bandpass 2400 0.7q tremolo 31 70 fade h 0.1 -0 0.18
play 0.03 0 46 "D/ A/ d/ e/ a6"
save ui/window_open -7 1

tap 0 0 "1250 2150 3300"
save ui/roulette_tick -8 0.06
