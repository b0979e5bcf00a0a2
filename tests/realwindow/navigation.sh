#!/usr/bin/env bash
# The built program in real windows: where each window opens, what its pictures show and
# close, and that End ends the process. Needs a display without a window manager (the test
# command starts a private Xvfb); starts one itself when none is given.
set -euo pipefail
# Window names are Cyrillic, whatever the caller's locale.
export LC_ALL=C.UTF-8
KARUNIA=$(realpath "$1")
DEMO=$(realpath "$2")
WORK=$(mktemp -d)
PID=
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
cleanup() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
    stop_private_xvfb
    rm -rf "$WORK"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    start_private_xvfb
fi

failures=0
check() { # description, expected, actual
    if [ "$2" == "$3" ]; then
        echo "ok   $1"
    else
        echo "FAIL $1: expected '$2', got '$3'"
        failures=$((failures + 1))
    fi
}

# "x y width height" of each visible window whose name holds the text, one per line.
windows() {
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
            /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
    done | sort
}

# Waits until the windows matching a name are as expected (Qt maps windows asynchronously);
# with a fourth argument of 2, only their places are compared.
expect_windows() { # description, name, expected lines, [fields]
    local actual=
    for _ in $(seq 200); do
        actual=$(windows "$2" | cut -d' ' -f1-"${4:-4}" | paste -sd ';')
        [ "$actual" == "$3" ] && break
        sleep 0.05
    done
    check "$1" "$3" "$actual"
}

click() { # screen x, y
    xdotool mousemove "$1" "$2"
    sleep 0.05
    xdotool click 1
    sleep 0.2
}

pixel() { # screen x, y -> "r,g,b"
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n 1 |
        sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

cd "$DEMO"
"$KARUNIA" >"$WORK/log" 2>&1 &
PID=$!

TITLE="К А Р У Н И Я"
expect_windows "the title window opens alone at (2, 1), client 1026 x 730" "$TITLE" "2 1 1026 730"
check "no other window is visible" "" "$(windows 'П О П Р О Б У Й'; windows 'mp3')"
caption=$(xdotool getwindowname "$(xdotool search --onlyvisible --name "$TITLE" | head -n 1)")
check "the title's caption" "$(printf '%94s' '')К А Р У Н И Я   !!!!!!!!!!!" "$caption"

click 498 465 # Start
expect_windows "Start shows the menu at (3, 1)" "$TITLE" "2 1 1026 730;3 1 1024 730"

click 215 245 # the catch-me picture
expect_windows "the catch-me window opens at (1, 0)" "П О П Р О Б У Й" "1 0 1028 753"
check "the catch-me window is green" "0,128,0" "$(pixel 500 100)"
click 905 684 # its exit picture
expect_windows "its exit picture closes it" "П О П Р О Б У Й" ""

click 543 349 # the puzzle picture
expect_windows "the puzzle window opens at (1, 1)" "С О Б Е Р И" "1 1 1028 729"
check "the puzzle window is navy" "0,0,128" "$(pixel 300 300)"
click 853 653
expect_windows "its exit picture closes it" "С О Б Е Р И" ""

click 835 243 # the tangram picture
expect_windows "the tangram window opens at (3, 1)" "Т А Н Г Р А М" "3 1 1024 729"
check "the tangram window is the desktop colour" "0,128,128" "$(pixel 300 300)"
click 883 665
expect_windows "its exit picture closes it" "Т А Н Г Р А М" ""

click 139 677 # the menu's music picture
expect_windows "the music picture shows the player at (11, 501)" "mp3" "11 501 317 220"
check "the player is fuchsia" "255,0,255" "$(pixel 20 545)" # above its list

click 547 589 # the help figure
expect_windows "the help figure opens the rules at (100, 100)" "Information" "100 100" 2
xdotool key Return
expect_windows "Enter closes the rules" "Information" ""

click 883 669 # the menu's exit picture
expect_windows "the menu's exit picture closes the menu" "$TITLE" "2 1 1026 730"
check "the player stays open" "11 501 317 220" "$(windows 'mp3')"

import -window root "$WORK/title.png"
click 870 661 # End
for _ in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$PID" 2>/dev/null; then
    check "End ends the process" "ended" "running"
else
    wait "$PID" && status=0 || status=$?
    check "End ends the process with success" "0" "$status"
    PID=
fi

if [ "$failures" -ne 0 ]; then
    cat "$WORK/log"
    exit 1
fi
echo "all real-window checks passed"
