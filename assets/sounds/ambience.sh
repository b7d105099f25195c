# The sceneries' loops. Their lengths differ, so that two together seldom repeat.

swell() { # AT DB SECONDS RISE EFFECT...
    hiss "$1" "$2" "$3" "${@:5}" fade q "$4" -0 "$(calc "$3 - $4 - 0.01")"
}

swell 0 -2 9 4 bandpass 330 1.2q lowpass 900
swell 4 0 8 3 bandpass 480 2q lowpass 1100
swell 8 -3 9 5 bandpass 280 1q lowpass 800
swell 12.5 -1 9 4 bandpass 410 1.6q lowpass 1000
swell 5 -16 6 3 bandpass 3200 0.7q tremolo 7 25
save_loop ambience/wind -18 17

for at in 0 4.6 8.7; do
    swell $at 0 7.5 2.2 lowpass 520 highpass 90
    swell "$(calc "$at + 1.6")" -9 4.5 0.7 bandpass 2100 0.5q lowpass 5000
done
save_loop ambience/water -18 13

finch() { # AT DB HZ
    whistle "$1" "$2" 0.06 "$(($3 + 1100))/$3" pad 0 0.04 repeat 5 fade t 0.25
    whistle "$(calc "$1 + 0.64")" "$2" 0.16 "$(($3 - 500))/$(($3 + 700))"
}
blackbird() { # AT DB HZ
    whistle "$1" "$2" 0.2 "$3/$(($3 + 500))"
    whistle "$(calc "$1 + 0.24")" "$2" 0.12 "$(($3 + 800))/$(($3 + 400))" pad 0 0.03 repeat 1
    whistle "$(calc "$1 + 0.58")" $(($2 - 2)) 0.28 "$(($3 + 250))/$(($3 - 150))" tremolo 26 50
}
sparrow() { whistle "$1" "$2" 0.07 "$3/$(($3 + 1300))" pad 0 0.16 repeat 2; }

blackbird 0.6 0 2000
sparrow 2.9 -9 3300
finch 5.2 -4 3400
blackbird 8.8 -7 2250
sparrow 10.1 -5 3600
finch 13.7 -10 3100
blackbird 16 -2 1850
sparrow 19.4 -12 3100
finch 20.8 -7 3700
save_loop ambience/birds -20 23

whistle 0 0 0.02 4400 pad 0 0.014 repeat 3 pad 0 0.364 repeat 21
whistle 0.21 -7 0.018 4900 pad 0 0.012 repeat 4 pad 0 0.5375 repeat 15
save_loop ambience/crickets -26 11
