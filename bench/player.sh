#!/usr/bin/env bash
# Prints the CPU time to play one minute of MP3 beside the CPU time libmpg123 needs to decode
# it alone, and their ratio, first through a private PulseAudio server (a null sink), then
# through the silent sink used where there is no sound output:
#   bash bench/player.sh [BUILD_DIR]
# Each run plays for a minute of real time.
set -euo pipefail
export LC_ALL=C.UTF-8
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(realpath "${1:-$ROOT/build}")
cmake --build "$BUILD" --target player_bench demo_tunes >/dev/null

WORK=$(mktemp -d)
source "$ROOT/scripts/pulseaudio.sh"
READER_PID=
cleanup() {
    [ -n "$READER_PID" ] && kill "$READER_PID" 2>/dev/null || true
    stop_private_pulseaudio
    rm -rf "$WORK"
}
trap cleanup EXIT

# A minute of the demo tunes, one after another.
tunes=("$BUILD"/demo/*.mp3)
sox -R "${tunes[@]}" "${tunes[@]}" "${tunes[@]}" -C 128 "$WORK/minute.mp3" trim 0 60

echo "== Through PulseAudio (a private null sink)"
start_private_pulseaudio "$WORK"
parec -d test.monitor --raw >/dev/null 2>&1 &
READER_PID=$!
"$BUILD/bench/player_bench" "$WORK/minute.mp3"
kill "$READER_PID" 2>/dev/null || true
READER_PID=
stop_private_pulseaudio

echo "== Without a sound output"
PULSE_SERVER=unix:/nonexistent/karunia-bench "$BUILD/bench/player_bench" "$WORK/minute.mp3"
