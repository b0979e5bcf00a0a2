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
# Without a display: one line that names it, status 1, at once, and no abort. Each case: the
# environment, and what the line ends with.
no_display_cases=(
    "DISPLAY=|no display is set (DISPLAY is empty)"
    "DISPLAY=:4711|cannot open the display :4711"
    "DISPLAY=:4711 QT_QPA_PLATFORM=xcb|cannot open the display :4711"
)
for case in "${no_display_cases[@]}"; do
    settings=${case%%|*}
    status=0
    # shellcheck disable=SC2086 # the settings are words
    (cd "$DEMO" && env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM $settings \
        timeout -s KILL 5 "$KARUNIA" >"$WORK/no-display" 2>&1) || status=$?
    check "with $settings: status 1" 1 "$status"
    check "with $settings: one line that names the display" \
        "$(basename "$KARUNIA"): needs a graphical desktop: ${case#*|}" "$(cat "$WORK/no-display")"
done
finish "command-line"
