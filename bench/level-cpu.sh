#!/bin/sh
# The game's own CPU use while the level is played: the release build runs
# in a virtual X server, is taken through the title and the story with
# keys, and then walks and jumps through the village while its user and
# system time are read from /proc over 300 frames (the game runs at about
# 29 frames a second). Prints the share of one core.
#
#   bench/level-cpu.sh [build folder]   (default build/release)
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build/release}"
if [ -z "${VANTOR_IN_XVFB:-}" ]; then
    VANTOR_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 800x480x24" "$0" "$BUILD"
fi

cd "$BUILD/data"
SDL_AUDIODRIVER=dummy ../lumbrook > /dev/null 2>&1 &
GAME=$!
trap 'kill $GAME 2>/dev/null || true' EXIT

tap() { xdotool keydown "$1"; sleep 0.2; xdotool keyup "$1"; }
cpu() { awk '{ print $14 + $15 }' "/proc/$GAME/stat"; }

# The logos and the title take about 20 seconds; START is taken once the
# title shows, and the story goes on with A.
sleep 3
for _ in $(seq 1 14); do tap Return; sleep 1.5; done
sleep 5
tap x
sleep 4

TICKS=$(getconf CLK_TCK)
FRAMES=300
SECONDS_FOR_FRAMES=$(awk -v f=$FRAMES 'BEGIN { printf "%.1f", f / 29 }')
START_CPU=$(cpu)
START_WALL=$(date +%s.%N)
xdotool keydown Right
END=$(awk -v s="$START_WALL" -v d="$SECONDS_FOR_FRAMES" 'BEGIN { printf "%.2f", s + d }')
while [ "$(awk -v e="$END" -v n="$(date +%s.%N)" 'BEGIN { print (n < e) }')" = 1 ]; do
    tap a
    sleep 0.8
done
xdotool keyup Right
# VANTOR_CPU_SHOT=file.png keeps a screenshot of where the walk ended.
if [ -n "${VANTOR_CPU_SHOT:-}" ]; then import -window root "$VANTOR_CPU_SHOT"; fi
END_CPU=$(cpu)
END_WALL=$(date +%s.%N)
awk -v c0="$START_CPU" -v c1="$END_CPU" -v w0="$START_WALL" -v w1="$END_WALL" -v t="$TICKS" -v f=$FRAMES \
    'BEGIN { printf "level CPU use over %d frames: %.1f %% of one core (%.2f s user+sys over %.2f s wall)\n",
             f, 100 * (c1 - c0) / t / (w1 - w0), (c1 - c0) / t, w1 - w0 }'
