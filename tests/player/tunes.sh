#!/usr/bin/env bash
# The demo tunes, heard through sox: each is 5 to 15 seconds long, clearly audible on both
# channels, never clipped, and more than one pitch (a melody, not a beep).
#   tunes.sh DEMO_DIR
set -euo pipefail
export LC_ALL=C.UTF-8
shopt -s nullglob
tunes=("$1"/*.mp3)
failures=0
check() { # description, condition
    if awk "BEGIN { exit !($2) }"; then
        echo "ok   $1"
    else
        echo "FAIL $1 ($2)"
        failures=$((failures + 1))
    fi
}
check "three tunes in the demo folder" "${#tunes[@]} == 3"
for tune in "${tunes[@]}"; do
    name=$(basename "$tune")
    seconds=$(sox --i -D "$tune")
    check "$name lasts $seconds s" "$seconds >= 5 && $seconds <= 15"
    for channel in 1 2; do
        stats=$(sox "$tune" -n remix $channel stat 2>&1)
        rms=$(awk '/RMS +amplitude/ {print $3}' <<<"$stats")
        peak=$(awk '/Maximum amplitude/ {print $3}' <<<"$stats")
        check "$name channel $channel is heard (RMS $rms) and not clipped (peak $peak)" \
            "$rms > 0.05 && $peak < 0.99"
    done
    # The strongest pitch of each quarter of a second: a melody has many different ones.
    pitches=$(for start in $(seq 0 0.25 "$(awk -v s="$seconds" 'BEGIN { print s - 0.5 }')"); do
        sox "$tune" -n remix 1 trim "$start" 0.25 stat 2>&1 | awk '/Rough +frequency/ {print $3}'
    done | awk '{ printf "%d\n", $1 / 40 }' | sort -u | wc -l)
    check "$name moves between pitches ($pitches distinct)" "$pitches >= 6"
done
[ "$failures" -eq 0 ] && echo "all tune checks passed"
