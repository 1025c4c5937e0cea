#!/bin/sh
# Idle cost of the window build: starts bonbon under the current DISPLAY (e.g. Xvfb :99) on a
# returning player's profile, lets it settle on the map, then reads the process's CPU time
# (utime+stime from /proc) over a quiet window and its resident memory (VmRSS). With `game` as
# the third argument it measures the game screen at rest instead: a new player who has accepted
# the terms and done level 1's tutorial, with the music switched off, left alone in level 1 (the
# hint blinks every 5 s).
# Usage: DISPLAY=:99 tools/measure_idle.sh [build-dir] [seconds] [map|game]
set -eu
build=${1:-build}
seconds=${2:-20}
screen=${3:-map}
profile=$(mktemp -d)/profile.db
tick=$(getconf CLK_TCK)
# Sets int keys of the profile as a player's answers would.
set_keys() {
    python3 -c 'import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
c.execute("CREATE TABLE IF NOT EXISTS profile(key TEXT PRIMARY KEY, type INTEGER, value)")
for key in sys.argv[2:]:
    c.execute("INSERT OR REPLACE INTO profile(key, type, value) VALUES (?, 0, 1)", (key,))
c.commit()' "$profile" "$@"
}
if [ "$screen" = game ]; then
    # Terms accepted, tutorial done and music off before the first start, which sends a new
    # player to play.
    set_keys DB_Anewuser MusicSwitch DB_GuideDone_1
else
    # The first start sends a new player to play; the next ones open the map.
    SDL_AUDIODRIVER=dummy "$build/bonbon" --frames 300 --profile "$profile" 2>/dev/null
    # Accept the first-start terms as a player would, so the prompt does not stay open on the map.
    set_keys DB_Anewuser
fi
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$build/bonbon" --profile "$profile" 2>/dev/null &
pid=$!
sleep 8
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(cpu)
sleep "$seconds"
after=$(cpu)
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true
awk -v b="$before" -v a="$after" -v t="$tick" -v s="$seconds" -v r="$rss" -v w="$screen" 'BEGIN {
    printf "idle CPU %.3f %% of a core over %d s; VmRSS on the %s %d kB\n", (a - b) / t / s * 100, s, w, r }'
