#!/bin/sh
# Scrolling cost of the map in the window build, as the whole process pays it: starts bonbon under
# the current DISPLAY (e.g. Xvfb :99) on a returning player's profile, lets it settle on the map,
# then drags the map upwards with the mouse (xdotool: press, small moves, lift, again) for a
# number of seconds and reads the process's CPU time (utime+stime from /proc) over them. At 60
# frames a second, CPU % of a core x 10 / 60 is the cost of one frame in ms, to set beside
# bench/MapFrameBench's mean.
# Usage: DISPLAY=:99 tools/measure_map_drag.sh [build-dir] [seconds]
set -eu
build=${1:-build}
seconds=${2:-10}
profile=$(mktemp -d)/profile.db
tick=$(getconf CLK_TCK)
# The first start sends a new player to play; the next ones open the map.
SDL_AUDIODRIVER=dummy "$build/bonbon" --frames 300 --profile "$profile" 2>/dev/null
python3 -c 'import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); c.execute("INSERT OR REPLACE INTO profile(key, type, value) VALUES (?, 0, 1)", ("DB_Anewuser",)); c.commit()' "$profile"
SDL_AUDIODRIVER=dummy "$build/bonbon" --profile "$profile" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --pid "$pid" --name Bonbon | head -1)
sleep 5
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(cpu)
start=$(date +%s.%N)
end=$(echo "$start + $seconds" | bc)
while [ "$(echo "$(date +%s.%N) < $end" | bc)" = 1 ]; do
    xdotool mousemove --window "$window" 200 150 mousedown 1
    y=150
    while [ "$y" -lt 650 ]; do
        y=$((y + 10))
        xdotool mousemove --window "$window" 200 "$y"
        sleep 0.016
    done
    xdotool mouseup 1
done
after=$(cpu)
wall=$(echo "$(date +%s.%N) - $start" | bc)
awk -v b="$before" -v a="$after" -v t="$tick" -v w="$wall" 'BEGIN {
    pct = (a - b) / t / w * 100
    printf "map drag: CPU %.1f %% of a core over %.1f s = %.2f ms per frame at 60 fps\n", pct, w, pct * 10 / 60 }'
