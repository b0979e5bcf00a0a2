#!/usr/bin/env bash
# Prints what the catch-me game's tick costs (one ring drawing and face jump a second) beside a
# bare Qt window drawing the same each second, both running at the same time, each on a private
# Xvfb of its own: CPU time and wake-ups per second (the voluntary context switches of all
# threads) over ROUNDS spans of SECONDS each, as medians, and the threads each one has:
#   bash bench/catchme.sh [BUILD_DIR] [SECONDS] [ROUNDS]      (30 s, 5 rounds unless told)
set -euo pipefail
export LC_ALL=C.UTF-8
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(realpath "${1:-$ROOT/build}")
SPAN=${2:-30}
ROUNDS=${3:-5}
cmake --build "$BUILD" --target karunia bare_catch_me demo_tunes >/dev/null

WORK=$(mktemp -d)
source "$ROOT/scripts/xvfb.sh"
source "$ROOT/bench/measure.sh"
OURS_PID=
BARE_PID=
BARE_XVFB=
cleanup() {
    [ -n "$OURS_PID" ] && kill "$OURS_PID" 2>/dev/null || true
    [ -n "$BARE_PID" ] && kill "$BARE_PID" 2>/dev/null || true
    stop_private_xvfb
    if [ -n "$BARE_XVFB" ]; then
        XVFB_PID=$BARE_XVFB
        stop_private_xvfb
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

unset DISPLAY
# The bare window on a display of its own, so that neither draws over the other.
start_private_xvfb
BARE_XVFB=$XVFB_PID
"$BUILD/bench/bare_catch_me" >"$WORK/bare.log" 2>&1 &
BARE_PID=$!

unset DISPLAY
start_private_xvfb
(cd "$BUILD/demo" && exec "$BUILD/app/karunia") >"$WORK/karunia.log" 2>&1 &
OURS_PID=$!
wait_for_window 'К А Р У Н И Я'
click 498 465 # Start, on the title
for _ in $(seq 200); do # the menu has the title's name
    [ "$(xdotool search --onlyvisible --name 'К А Р У Н И Я' | wc -l)" -ge 2 ] && break
    sleep 0.05
done
click 215 245 # the menu's catch-me picture
wait_for_window 'П О П Р О Б У Й'
click 529 552 # new game
sleep 3       # past the first ticks

ours_cpu=() ours_wake=() bare_cpu=() bare_wake=()
for _ in $(seq "$ROUNDS"); do
    c0=$(cpu_ns "$OURS_PID") s0=$(switches "$OURS_PID")
    b0=$(cpu_ns "$BARE_PID") t0=$(switches "$BARE_PID")
    sleep "$SPAN"
    ours_cpu+=("$(awk -v a="$c0" -v b="$(cpu_ns "$OURS_PID")" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')")
    bare_cpu+=("$(awk -v a="$b0" -v b="$(cpu_ns "$BARE_PID")" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')")
    ours_wake+=("$(awk -v n="$(wakeups_between "$s0" "$(switches "$OURS_PID")")" -v t="$SPAN" 'BEGIN { printf "%.1f", n / t }')")
    bare_wake+=("$(awk -v n="$(wakeups_between "$t0" "$(switches "$BARE_PID")")" -v t="$SPAN" 'BEGIN { printf "%.1f", n / t }')")
done
# The face (the only yellow of the window) is there and jumps: the game ran all along.
face() {
    import -window root -crop 1028x753+1+0 +repage "$WORK/game.png"
    convert "$WORK/game.png" -fill black +opaque "#FFFF00" -fill white -opaque "#FFFF00" \
        -format "%[fx:round(mean*w*h)]" info:
}
first=$(face) && before=$(md5sum <"$WORK/game.png") && sleep 1.5 && second=$(face)
if [ "$first" -eq 0 ] || [ "$second" -eq 0 ] || [ "$(md5sum <"$WORK/game.png")" == "$before" ]; then
    echo "catchme: the catch-me game was not running" >&2
    exit 1
fi

oc=$(median "${ours_cpu[@]}") ow=$(median "${ours_wake[@]}")
bc=$(median "${bare_cpu[@]}") bw=$(median "${bare_wake[@]}")
echo "The catch-me tick, medians of $ROUNDS spans of $SPAN s (each span: ${ours_cpu[*]} ms against ${bare_cpu[*]} ms):"
printf '%-44s %16s %14s %8s\n' "" "CPU (ms / ${SPAN} s)" "wake-ups / s" "threads"
printf '%-44s %16s %14s %8s\n' "karunia, catch-me running" "$oc" "$ow" "$(threads "$OURS_PID")"
printf '%-44s %16s %14s %8s\n' "bare Qt window drawing the same each second" "$bc" "$bw" "$(threads "$BARE_PID")"
echo
echo "karunia / bare window CPU:   $(awk -v a="$oc" -v b="$bc" 'BEGIN { printf "%.2f", a / b }')   (goal: at most 1.2)"
echo "karunia wake-ups per second: $ow   (goal: at most 4)"
