#!/usr/bin/env bash
# The built program playing for real through a private PulseAudio server with a null sink:
# what the sink's monitor records follows the slider (loud at the top, silent at the bottom),
# the button stops the music, a broken file gives the message and silence. Runs on an Xvfb
# display of its own, so that other real-window tests running at the same time never move
# its pointer or take its focus.
set -euo pipefail
# Window names and file names are Cyrillic, whatever the caller's locale.
export LC_ALL=C.UTF-8
KARUNIA=$(realpath "$1")
DEMO=$(realpath "$2")
WORK=$(mktemp -d)
PID=
READER_PID=
XVFB_PID=
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/pulseaudio.sh"
cleanup() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
    [ -n "$READER_PID" ] && kill "$READER_PID" 2>/dev/null || true
    stop_private_pulseaudio
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

# The server takes a free display number itself, so tests starting at the same moment never
# share one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
done
export DISPLAY=":$(head -n 1 "$WORK/display")"

failures=0
check() { # description, condition
    if eval "$2"; then
        echo "ok   $1"
    else
        echo "FAIL $1 ($2)"
        failures=$((failures + 1))
    fi
}

click() { # screen x, y
    xdotool mousemove "$1" "$2"
    sleep 0.05
    xdotool click 1
    sleep 0.2
}

visible() { # window name pattern
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

wait_for() { # window name pattern
    for _ in $(seq 200); do
        [ -n "$(visible "$1")" ] && return 0
        sleep 0.05
    done
    return 1
}

# RMS level of one channel of what the sink plays during the next second, after the music
# has had time to settle.
LEFT=0
RIGHT=0
measure() {
    sleep 0.6
    parec -d test.monitor --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 \
        2>/dev/null | head -c 176400 >"$WORK/take.raw" || true
    LEFT=$(level 1)
    RIGHT=$(level 2)
}
level() { # channel
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$WORK/take.raw" -n remix "$1" stat 2>&1 |
        awk '/RMS +amplitude/ {print $3}'
}
between() { # value, low, high
    awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'
}

start_private_pulseaudio "$WORK"
# An idle null sink holds a new stream back for a while; a reader keeps it running.
parec -d test.monitor --raw >/dev/null 2>&1 &
READER_PID=$!

# A working folder with a steady tone (half of full scale), a broken file and a real tune.
mkdir "$WORK/folder"
sox -R -n -r 44100 -c 2 "$WORK/folder/1 steady.mp3" synth 20 sine 440 sine 440 vol 0.5
echo "not a tune" >"$WORK/folder/2 broken.mp3"
cp "$DEMO/Весёлый марш.mp3" "$WORK/folder/"

cd "$WORK/folder"
"$KARUNIA" >"$WORK/log" 2>&1 &
PID=$!

check "the title window opens" "wait_for 'К А Р У Н И Я'"
click 123 661 # the title's music picture
check "the music picture shows the player" "wait_for '^mp3$'"
ROW0=565 # the first item of the list, on the screen
measure
check "silence before anything plays ($LEFT)" "between $LEFT 0 0.0005"

click 60 $ROW0 # 1 steady.mp3, the slider at 7 since start-up
measure
at7=$LEFT
check "a click plays the tune, at 7 on the slider ($LEFT, $RIGHT)" "between $LEFT 0.09 0.12"
check "both channels alike at 7" "between $RIGHT 0.09 0.12"

xdotool key Tab Home # the slider, to the top
measure
top=$LEFT
check "the top of the slider is loudest ($LEFT, $RIGHT)" "between $LEFT 0.33 0.37"
check "both channels alike at the top" "between $RIGHT 0.33 0.37"
ratio=$(awk -v a="$top" -v b="$at7" 'BEGIN { print a / b }')
check "65000 against 19500: the top is 3.33 times as loud as 7 ($ratio)" "between $ratio 3.1 3.6"

xdotool key End
measure
check "the bottom of the slider is silent ($LEFT, $RIGHT)" "between $LEFT 0 0.0005 && between $RIGHT 0 0.0005"

xdotool key Home
click 143 697 # the button
measure
check "the button stops the music ($LEFT)" "between $LEFT 0 0.0005"

click 60 $ROW0
click 60 $((ROW0 + 13)) # 2 broken.mp3
check "a broken file gives the message" "wait_for '^karunia$'"
measure
check "and silence ($LEFT)" "between $LEFT 0 0.0005"
xdotool key Return
sleep 0.3
check "Enter closes the message" "[ -z \"\$(visible '^karunia$')\" ]"

click 60 $((ROW0 + 26)) # Весёлый марш.mp3
measure
check "a demo tune is heard ($LEFT, $RIGHT)" "between $LEFT 0.03 1 && between $RIGHT 0.03 1"

xdotool windowactivate --sync "$(visible 'К А Р У Н И Я')" 2>/dev/null || true
click 870 661 # End
for _ in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$PID" 2>/dev/null; then
    check "End ends the process" "false"
else
    wait "$PID" && status=0 || status=$?
    check "End ends the process with success, the music with it" "[ $status -eq 0 ]"
    PID=
    measure
    check "silence once the program has ended ($LEFT)" "between $LEFT 0 0.0005"
fi

if [ "$failures" -ne 0 ]; then
    cat "$WORK/log"
    exit 1
fi
echo "all playback checks passed"
