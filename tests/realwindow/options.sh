#!/usr/bin/env bash
# The program reads no command line: Qt's own options (mirroring, style, style sheet, platform)
# leave the title window and the player exactly as a plain start shows them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Starts the program with the arguments given, opens the player from the title window and
# keeps a picture of both; then ends the program.
shoot() { # name, arguments...
    local name=$1
    shift
    cd "$DEMO"
    "$KARUNIA" "$@" >>"$WORK/log" 2>&1 &
    PID=$!
    expect_windows "$name: the title window opens" "К А Р У Н И Я" "2 1 1026 730"
    click 123 661 # the music picture
    expect_windows "$name: the player opens" "mp3" "11 501 317 220"
    sleep 0.5
    import -window root -crop 1026x730+2+1 "$WORK/$name-title.png"
    import -window root -crop 317x220+11+501 "$WORK/$name-player.png"
    kill "$PID"
    wait "$PID" 2>/dev/null || true
    PID=
}

differing() { # picture a, picture b -> the number of pixels that differ
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

echo '* { background: rgb(0, 255, 0); color: red; font-size: 30px; }' >"$WORK/green.qss"
shoot plain
shoot options -reverse -style windows -stylesheet "$WORK/green.qss" -platform offscreen \
    -qwindowgeometry 200x200+300+300 -fontengine freetype
for window in title player; do
    check "the $window window is the same" "0" \
        "$(differing "$WORK/plain-$window.png" "$WORK/options-$window.png")"
done
finish "command-line"
