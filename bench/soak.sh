#!/usr/bin/env bash
# The program left running: a tune playing through a private PulseAudio server (a null sink)
# while the catch-me game ticks, on a private Xvfb. Prints the program's resident memory at
# the start, every ten minutes and at the end, and the silences the sound server recorded
# beside the ones the tune itself has (more, or longer, are gaps in the playing):
#   bash bench/soak.sh [BUILD_DIR] [SECONDS]      (an hour unless told)
set -euo pipefail
export LC_ALL=C.UTF-8
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(realpath "${1:-$ROOT/build}")
SECONDS_TO_RUN=${2:-3600}
cmake --build "$BUILD" --target karunia gap_meter demo_tunes >/dev/null

WORK=$(mktemp -d)
source "$ROOT/scripts/xvfb.sh"
source "$ROOT/scripts/pulseaudio.sh"
PID=
RECORDER_PID=
METER_PID=
cleanup() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
    [ -n "$RECORDER_PID" ] && kill "$RECORDER_PID" 2>/dev/null || true
    [ -n "$METER_PID" ] && kill "$METER_PID" 2>/dev/null || true
    stop_private_pulseaudio
    stop_private_xvfb
    rm -rf "$WORK"
}
trap cleanup EXIT

# One tune longer than the soak: the demo tunes over and over, decoded and coded once.
mkdir "$WORK/folder"
TUNE="$WORK/folder/long.mp3"
tunes=("$BUILD"/demo/*.mp3)
repeats=$((SECONDS_TO_RUN / 30 + 2))
echo "Making a tune of $((repeats * 30)) s ..."
sox -R "${tunes[@]}" -C 128 "$TUNE" repeat "$repeats"

unset DISPLAY
start_private_xvfb
start_private_pulseaudio "$WORK"
mkfifo "$WORK/recording"
"$BUILD/bench/gap_meter" record <"$WORK/recording" >"$WORK/recorded.txt" &
METER_PID=$!
parec -d test.monitor --raw --format=s16le --rate=44100 --channels=2 >"$WORK/recording" \
    2>/dev/null &
RECORDER_PID=$!

click() { # screen x, y
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool click 1
    sleep 0.5
}
shown() { # window name
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "The window '$1' did not open" >&2
    exit 1
}

cd "$WORK/folder"
"$BUILD/app/karunia" >"$WORK/log" 2>&1 &
PID=$!
shown "К А Р У Н И Я"
click 123 661 # the title's music picture
shown "^mp3$"
click 60 565 # the tune, the list's first item
click 498 465 # Start, on the title
click 215 245 # the menu's catch-me picture
shown "П О П Р О Б У Й"
click 529 552 # new game
STARTED=$(date +%s)

# The face is yellow, the only yellow of the catch-me window.
face_pixels() {
    import -window root -crop 1028x753+1+0 +repage "$WORK/game.png"
    convert "$WORK/game.png" -fill black +opaque "#FFFF00" -fill white -opaque "#FFFF00" \
        -format "%[fx:round(mean*w*h)]" info:
}
face_moves() {
    local before
    before=$(md5sum <"$WORK/game.png")
    sleep 1.5
    [ "$(face_pixels)" -gt 0 ] && [ "$(md5sum <"$WORK/game.png")" != "$before" ]
}

rss() { awk '/VmRSS/ {print $2}' "/proc/$PID/status"; }
report() { # label
    printf '%-8s %6d s  resident %7.1f MB\n' "$1" $(($(date +%s) - STARTED)) \
        "$(awk -v k="$(rss)" 'BEGIN { print k / 1024 }')"
}
sleep 10
face_pixels >/dev/null
face_moves || { echo "The catch-me face is not jumping" >&2; exit 1; }
FIRST=$(rss)
report start
next=600
while [ $(($(date +%s) - STARTED)) -lt "$SECONDS_TO_RUN" ]; do
    sleep 10
    kill -0 "$PID" 2>/dev/null || { echo "The program ended during the soak" >&2; exit 1; }
    if [ $(($(date +%s) - STARTED)) -ge "$next" ] && [ "$next" -lt "$SECONDS_TO_RUN" ]; then
        report running
        next=$((next + 600))
    fi
done
LAST=$(rss)
report end
face_moves || { echo "The catch-me face stopped jumping" >&2; exit 1; }
echo "Growth: $(awk -v a="$FIRST" -v b="$LAST" 'BEGIN { printf "%.2f", (b - a) / 1024 }') MB"

# The recorder's end closes the meter's input, and the meter prints what it heard.
kill "$RECORDER_PID" 2>/dev/null || true
RECORDER_PID=
wait "$METER_PID" || true
METER_PID=
played=$(awk '{print $2}' "$WORK/recorded.txt")
echo "Recorded: $(cat "$WORK/recorded.txt")"
source_report=$("$BUILD/bench/gap_meter" source "$TUNE" 19500 "$played")
echo "The tune: $source_report"
gaps=$(( $(sed -E 's/.*: ([0-9]+),.*/\1/' "$WORK/recorded.txt") -
    $(sed -E 's/.*: ([0-9]+),.*/\1/' <<<"$source_report") ))
echo "Gaps: $gaps silences more than the tune has"
