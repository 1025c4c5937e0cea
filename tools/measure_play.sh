#!/bin/sh
# Playing cost of the window build: starts bonbon under the current DISPLAY (e.g. Xvfb :99) in
# its default 405 x 720 window on a new player's profile, which opens level 1 under the
# first-start terms; accepts them, reads the resident memory on the board (VmRSS), then drags one
# candy a second (xdotool, a cell to the right, over about 100 ms as a finger would) and reads
# the process's CPU time (utime+stime from /proc) over those seconds. With IDLE=1 it drags
# nothing: the CPU of the board at rest.
# Usage: DISPLAY=:99 [IDLE=1] tools/measure_play.sh [build-dir] [seconds]
# With SHOT=file.png it also writes the window at the end (xwd, ImageMagick), to see the moves used.
set -eu
build=${1:-build}
seconds=${2:-20}
profile=$(mktemp -d)/profile.db
tick=$(getconf CLK_TCK)
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$build/bonbon" --profile "$profile" 2>/dev/null &
pid=$!
# The game never outlives the measurement, whatever step fails.
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --pid "$pid" --name Bonbon | head -1)
sleep 5
# The Accept button of the terms prompt, in window pixels of the 405 x 720 layout.
xdotool mousemove --window "$window" 202 580 click 1
sleep 4
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# Level 1's 7 x 7 board: cell (row from the top r, column c) is centred at 53 + 49c, 282 + 49r.
# drag R C DX DY: from that cell one cell over (DX, DY of -1, 0 or 1).
drag() {
    x=$((53 + 49 * $2))
    y=$((282 + 49 * $1))
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.03 \
        mousemove --window "$window" $((x + 16 * $3)) $((y + 16 * $4)) sleep 0.03 \
        mousemove --window "$window" $((x + 32 * $3)) $((y + 32 * $4)) sleep 0.03 \
        mousemove --window "$window" $((x + 49 * $3)) $((y + 49 * $4)) mouseup 1
}
before=$(cpu)
i=0
while [ "$i" -lt "$seconds" ]; do
    if [ -n "${IDLE:-}" ]; then
        sleep 1
        i=$((i + 1))
        continue
    fi
    # Cells scattered over the board, dragged right and down in turn: some swap, some are refused.
    if [ $((i % 2)) -eq 0 ]; then
        drag $((i * 3 % 7)) $((i * 5 % 6)) 1 0
    else
        drag $((i * 5 % 6)) $((i * 3 % 7)) 0 1
    fi
    sleep 0.88  # the drag took about 0.12 s
    i=$((i + 1))
done
after=$(cpu)
if [ -n "${SHOT:-}" ]; then
    # Cut from the screen: the window's own image is not kept off screen.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$SHOT"
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
mode="playing (a drag a second)"
[ -n "${IDLE:-}" ] && mode="idle"
awk -v m="$mode" -v b="$before" -v a="$after" -v t="$tick" -v s="$seconds" -v r="$rss" 'BEGIN {
    printf "%s CPU %.2f %% of a core over %d s; VmRSS on the board %d kB\n",
        m, (a - b) / t / s * 100, s, r }'
