#!/usr/bin/env bash
# The built program playing for real through a private PulseAudio server with a null sink:
# what the sink's monitor records follows the slider (loud at the top, silent at the bottom),
# the button stops the music, a broken file gives the message and silence; no sound library is
# mapped before the first tune. Runs on an Xvfb
# display of its own, so that other real-window tests running at the same time never move
# its pointer or take its focus.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
READER_PID=
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/pulseaudio.sh"
cleanup_more() {
    [ -n "$READER_PID" ] && kill "$READER_PID" 2>/dev/null || true
    stop_private_pulseaudio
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

start_karunia "$WORK/folder"

check_that "the title window opens" "wait_for 'К А Р У Н И Я'"
sound_libraries() {
    { grep -oE 'lib(pulse|mpg123|sndfile|Qt6Multimedia)[^/]*\.so[.0-9]*' "/proc/$PID/maps" ||
        true; } | sort -u | paste -sd ' '
}
libraries=$(sound_libraries)
check "no sound library mapped at start-up" "" "$libraries"
click 123 661 # the title's music picture
check_that "the music picture shows the player" "wait_for '^mp3$'"
ROW0=565 # the first item of the list, on the screen
measure
check_that "silence before anything plays ($LEFT)" "between $LEFT 0 0.0005"

click 60 $ROW0 # 1 steady.mp3, the slider at 7 since start-up
measure
at7=$LEFT
check_that "a click plays the tune, at 7 on the slider ($LEFT, $RIGHT)" "between $LEFT 0.09 0.12"
check_that "both channels alike at 7" "between $RIGHT 0.09 0.12"
libraries=$(sound_libraries)
check_that "the first tune maps libmpg123 and libpulse ($libraries)" \
    '[[ $libraries == *libmpg123.so* && $libraries == *libpulse.so* ]]'

xdotool key Tab Home # the slider, to the top
measure
top=$LEFT
check_that "the top of the slider is loudest ($LEFT, $RIGHT)" "between $LEFT 0.33 0.37"
check_that "both channels alike at the top" "between $RIGHT 0.33 0.37"
ratio=$(awk -v a="$top" -v b="$at7" 'BEGIN { print a / b }')
check_that "65000 against 19500: the top is 3.33 times as loud as 7 ($ratio)" "between $ratio 3.1 3.6"

xdotool key End
measure
check_that "the bottom of the slider is silent ($LEFT, $RIGHT)" "between $LEFT 0 0.0005 && between $RIGHT 0 0.0005"

xdotool key Home
click 143 697 # the button
measure
check_that "the button stops the music ($LEFT)" "between $LEFT 0 0.0005"

click 60 $ROW0
click 60 $((ROW0 + 13)) # 2 broken.mp3
check_that "a broken file gives the message" "wait_for '^karunia$'"
measure
check_that "and silence ($LEFT)" "between $LEFT 0 0.0005"
xdotool key Return
sleep 0.3
check_that "Enter closes the message" "[ -z \"\$(visible '^karunia$')\" ]"

click 60 $((ROW0 + 26)) # Весёлый марш.mp3
measure
check_that "a demo tune is heard ($LEFT, $RIGHT)" "between $LEFT 0.03 1 && between $RIGHT 0.03 1"

xdotool windowactivate --sync "$(visible 'К А Р У Н И Я')" 2>/dev/null || true
end_with_end_picture
if [ -z "$PID" ]; then
    measure
    check_that "silence once the program has ended, the music with it ($LEFT)" \
        "between $LEFT 0 0.0005"
fi
finish "playback"
