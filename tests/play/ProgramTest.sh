#!/usr/bin/env bash
# The real program in a real window: what it refuses, that it takes mouse clicks, and that it saves when it is ended.
#   xvfb-run -a ProgramTest.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -9 "$game" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
unset WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*" >&2
    [[ ! -f $work/log ]] || tail "$work/log" >&2
    exit 1
}

# refuses WORD COMMAND...: the command fails with one line that holds the word.
refuses() {
    local said
    said=$("${@:2}" 2>&1) && fail "accepted: ${*:2}"
    [[ $said == vallum:*$1* && $said != *$'\n'* ]] || fail "${*:2} said: $said"
}

pilot() {
    "$build/vallum-pilot" --data-dir "$1" "${@:2}" 2>/dev/null | tail -1
}

refuses --nonsense "$build/vallum" --nonsense
refuses --size "$build/vallum" --size 12
refuses display env -u DISPLAY "$build/vallum" --data-dir "$work/untouched"
[[ ! -e $work/untouched ]] || fail "a start without a display made its data folder"
refuses /proc/nowhere "$build/vallum" --data-dir /proc/nowhere

# The pilot knows where the consent button is.
rect=$(printf 'until ButtonAccept\nwait 1\nui\n' | pilot "$work/scout" | grep -oP '"name":"ButtonAccept",[^}]*?"rect":\[\K[0-9,]+')
IFS=, read -r x y width height <<<"$rect"

"$build/vallum" --data-dir "$work/data" 2>"$work/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vallum$') || fail "no window"
# Nothing is reported before consent has been given, so the first report shows that the click arrived.
for _ in $(seq 120); do
    [[ ! -e $work/data/services/analytics.jsonl ]] || break
    xdotool mousemove --window "$window" $((x + width / 2)) $((y + height / 2)) click 1 sleep 0.5
done
refuses "$work/data" "$build/vallum" --data-dir "$work/data"

kill -TERM "$game"
wait "$game" || fail "the game did not end in good order"
game=
! grep -q '^exception' "$work/log" || fail "an exception was logged"
[[ $(echo 'get quarnEnginePrivacyAccept' | pilot "$work/data") == *'"value":1'* ]] || fail "the click was not saved"
