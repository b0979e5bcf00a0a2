#!/usr/bin/env bash
# Prints, side by side, what playing the same minute of MP3 costs on one private PulseAudio
# null sink: the program itself (its player window, on a private Xvfb), `mpg123 -q -o pulse`
# and `paplay` of the decoded WAV, and what decoding alone costs (libmpg123): the player's CPU
# time, its wake-ups per second (the voluntary context switches of all its threads), the sound
# server's CPU time, with the ratios the goals are set in; first with nothing else on the sink,
# then with a reader holding the sink's monitor at 50 ms latency, as a level meter does:
#   bash bench/player.sh [BUILD_DIR] [SECONDS]          (60 s of playing each unless told)
set -euo pipefail
export LC_ALL=C.UTF-8
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(realpath "${1:-$ROOT/build}")
PLAY_SECONDS=${2:-60}
cmake --build "$BUILD" --target karunia player_bench demo_tunes >/dev/null

WORK=$(mktemp -d)
source "$ROOT/scripts/xvfb.sh"
source "$ROOT/scripts/pulseaudio.sh"
source "$ROOT/bench/measure.sh"
READER_PID=
METER_PID=
PLAYER_PID=
cleanup() {
    [ -n "$PLAYER_PID" ] && kill "$PLAYER_PID" 2>/dev/null || true
    [ -n "$METER_PID" ] && kill "$METER_PID" 2>/dev/null || true
    [ -n "$READER_PID" ] && kill "$READER_PID" 2>/dev/null || true
    stop_private_pulseaudio
    stop_private_xvfb
    rm -rf "$WORK"
}
trap cleanup EXIT

# The demo tunes one after another, long enough for the measurement and the start before it.
mkdir "$WORK/folder"
TUNE="$WORK/folder/tune.mp3"
tunes=("$BUILD"/demo/*.mp3)
sox -R "${tunes[@]}" -C 128 "$TUNE" repeat $((PLAY_SECONDS / 25 + 1))
sox -R "$TUNE" "$WORK/tune.wav"

unset DISPLAY
start_private_xvfb
start_private_pulseaudio "$WORK"
# An idle null sink holds a new stream back for a while; a reader keeps it running.
parec -d test.monitor --raw >/dev/null 2>&1 &
READER_PID=$!

# Measures the running PLAYER_PID over PLAY_SECONDS: sets CPU, WAKEUPS and SERVER.
measure() {
    local cpu0 sw0 server0
    sleep 2 # past the start
    cpu0=$(cpu_ns "$PLAYER_PID")
    sw0=$(switches "$PLAYER_PID")
    server0=$(cpu_ns "$PULSE_PID")
    sleep "$PLAY_SECONDS"
    CPU=$(awk -v a="$cpu0" -v b="$(cpu_ns "$PLAYER_PID")" -v t="$PLAY_SECONDS" \
        'BEGIN { printf "%.3f", (b - a) / 1e9 * 60 / t }')
    WAKEUPS=$(awk -v n="$(wakeups_between "$sw0" "$(switches "$PLAYER_PID")")" \
        -v t="$PLAY_SECONDS" 'BEGIN { printf "%.1f", n / t }')
    SERVER=$(awk -v a="$server0" -v b="$(cpu_ns "$PULSE_PID")" -v t="$PLAY_SECONDS" \
        'BEGIN { printf "%.3f", (b - a) / 1e9 * 60 / t }')
    kill "$PLAYER_PID" 2>/dev/null || true
    wait "$PLAYER_PID" 2>/dev/null || true
    PLAYER_PID=
}

# Each player in turn, for one state of the sink: sets ours, mpg and pa.
play_each() {
    # The program: its player window plays the folder's one tune.
    (cd "$WORK/folder" && exec "$BUILD/app/karunia") >"$WORK/karunia.log" 2>&1 &
    PLAYER_PID=$!
    wait_for_window 'К А Р У Н И Я'
    click 123 661 # the title's music picture
    wait_for_window '^mp3$'
    click 60 565 # the list's first item
    measure
    ours=("$CPU" "$WAKEUPS" "$SERVER")

    mpg123 -q -o pulse "$TUNE" >/dev/null 2>&1 &
    PLAYER_PID=$!
    measure
    mpg=("$CPU" "$WAKEUPS" "$SERVER")

    paplay "$WORK/tune.wav" >/dev/null 2>&1 &
    PLAYER_PID=$!
    measure
    pa=("$CPU" "$WAKEUPS" "$SERVER")
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
report() { # title, the goal of the CPU ratio
    echo "$1 ($PLAY_SECONDS s measured each), per 60 s of playing:"
    printf '%-30s %14s %14s %22s\n' "" "CPU (s)" "wake-ups / s" "sound-server CPU (s)"
    printf '%-30s %14s %14s %22s\n' "karunia (the player window)" "${ours[@]}"
    printf '%-30s %14s %14s %22s\n' "mpg123 -q -o pulse" "${mpg[@]}"
    printf '%-30s %14s %14s %22s\n' "paplay of the decoded WAV" "${pa[@]}"
    printf '%-30s %14s %14s %22s\n' "decoding alone (libmpg123)" "$decode" "-" "-"
    echo
    echo "karunia / mpg123 CPU:          $(ratio "${ours[0]}" "${mpg[0]}")   (goal: at most $2)"
    echo "decoding alone / mpg123 CPU:   $(ratio "$decode" "${mpg[0]}")"
    echo "karunia wake-ups per second:   ${ours[1]}   (goal: at most 2)"
    echo "sound server, karunia / paplay: $(ratio "${ours[2]}" "${pa[2]}")   (goal: at most 2)"
}

# Decoding the same minute alone, the least of three.
decode=$("$BUILD/bench/player_bench" decode "$TUNE")
decode=$(awk -v d="$decode" -v t="$(sox --i -D "$TUNE")" 'BEGIN { printf "%.3f", d * 60 / t }')

play_each
report "Nothing else on one private PulseAudio null sink" 0.25
echo

# A level meter's way of reading: the monitor held at 50 ms, so the sink runs at 50 ms.
parec --latency-msec=50 -d test.monitor --raw >/dev/null 2>&1 &
METER_PID=$!
sleep 1
play_each
report "A reader holding the sink's monitor at 50 ms (parec --latency-msec=50)" 0.3
