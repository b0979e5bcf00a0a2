#!/usr/bin/env bash
# The built program in real windows, where a parent meets its boxes: the player with nothing
# to play says so inside its list and answers its button with the error box; a file name of
# 255 bytes gives an error box that wraps the name and lies whole on the screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

SCREEN_W=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1]}')
SCREEN_H=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[2]}')
ROW0=565 # the first item of the player's list, on the screen

box() { # "x y width height" of the message box, once it shows
    local found=
    for _ in $(seq 100); do
        found=$(windows '^karunia$')
        [ -n "$found" ] && break
        sleep 0.05
    done
    echo "$found"
}
on_screen() { # x y width height
    [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le "$SCREEN_W" ] &&
        [ $(($2 + $4)) -le "$SCREEN_H" ]
}
open_player() {
    expect_windows "the title window opens" "К А Р У Н И Я" "2 1 1026 730"
    click 123 661 # the title's music picture
    expect_windows "the music picture shows the player" "^mp3$" "11 501 317 220"
}

mkdir "$WORK/empty" "$WORK/long"
start_karunia "$WORK/empty"
open_player
sleep 0.3
import -window root -crop 265x113+27+557 "$WORK/list.png"
colours=$(convert "$WORK/list.png" -format '%k' info:)
check_that "the empty list shows its note ($colours colours)" "[ $colours -gt 10 ]"
click 143 697 # the button
read -r x y w h <<<"$(box)"
check_that "no device to stop: the error box, whole on the screen ($x $y $w $h)" \
    "on_screen ${x:--1} ${y:--1} ${w:-0} ${h:-0}"
xdotool key Return
sleep 0.3
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name 'К А Р У Н И Я' | head -n 1)" \
    2>/dev/null || true
end_with_end_picture

name=$(printf 'ж%.0s' $(seq 125))a.mp3 # 255 bytes
echo "not a tune" >"$WORK/long/$name"
start_karunia "$WORK/long"
open_player
click 60 $ROW0
read -r x y w h <<<"$(box)"
check_that "the box for a 255-byte name lies whole on the screen ($x $y $w $h)" \
    "on_screen ${x:--1} ${y:--1} ${w:-0} ${h:-0}"
check_that "and wraps the name to half the screen ($w)" "[ ${w:-0} -le $((SCREEN_W / 2 + 120)) ]"
xdotool key Return
sleep 0.3
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name 'К А Р У Н И Я' | head -n 1)" \
    2>/dev/null || true
end_with_end_picture
finish "message box real-window"
