#!/usr/bin/env bash
# Under an X server with no window manager: starts the real program, drags the world and checks that the picture
# moved, that a hidden window costs next to nothing and draws again when shown, that F11 fills the screen and gives
# the window back, and that the exit is clean.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'kill -KILL "$game" 2>/dev/null || true; cat "$scratch/log"; rm -rf "$scratch"' EXIT

cd /
SDL_AUDIODRIVER=dummy "$program" --size 800x450 --data-dir "$scratch/data" 2>"$scratch/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Sandlark$')

# The picture's pixels, without the header that xwd puts before them.
grab() {
    xwd -silent -id "$window" | tail -c $((800 * 450 * 4)) >"$scratch/$1"
}
differing_bytes() {
    { cmp -l "$scratch/$1" "$scratch/$2" || true; } | wc -l
}

head -c $((800 * 450 * 4)) /dev/zero >"$scratch/blank"
for _ in $(seq 120); do
    grab before
    (($(differing_bytes blank before) > 800 * 450 * 2)) && break
    sleep 0.5
done
sleep 2
grab before

# Drags the background along y 150 through the given x, from the first to the last.
drag() {
    xdotool mousemove --window "$window" "$1" 150 sleep 0.3 mousedown 1 sleep 0.3
    for x in "${@:2}"; do xdotool mousemove --window "$window" "$x" 150 sleep 0.1; done
    xdotool mouseup 1 sleep 1
}

drag 620 590 560 530 500 470 440
grab after

changed=$(differing_bytes before after)
echo "$changed bytes of the picture changed"
((changed > 800 * 450 / 4))

# Clock ticks of the processor that the game has used, a hundred a second.
ticks() {
    awk '{ print $14 + $15 }' "/proc/$game/stat"
}
xdotool windowunmap --sync "$window"
sleep 1
hidden_from=$(ticks)
sleep 3
hidden_ticks=$(($(ticks) - hidden_from))
echo "$hidden_ticks ticks used in 3 s while hidden"
((hidden_ticks < 30))

xdotool windowmap --sync "$window"
drag 440 480 520 560 600 640
grab shown
changed=$(differing_bytes after shown)
echo "$changed bytes of the picture changed after it was shown again"
((changed > 800 * 450 / 4))

# Waits a while for the window to be of that size.
sized() {
    for _ in $(seq 50); do
        xdotool getwindowgeometry "$window" | grep -q "Geometry: $1\$" && return
        sleep 0.1
    done
    xdotool getwindowgeometry "$window"
    return 1
}
xdotool windowfocus --sync "$window" mousemove --window "$window" 400 200 key F11
sized 1024x768
xdotool key F11
sized 800x450

# The program takes this signal as a request to close its window.
kill -TERM "$game"
wait "$game"
if grep '^Error' "$scratch/log"; then exit 1; fi
