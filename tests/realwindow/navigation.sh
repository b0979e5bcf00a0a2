#!/usr/bin/env bash
# The built program in real windows: where each window opens, what its pictures show and
# close, and that End ends the process.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_karunia

TITLE="К А Р У Н И Я"
expect_windows "the title window opens alone at (2, 1), client 1026 x 730" "$TITLE" "2 1 1026 730"
check "no other window is visible" "" "$(windows 'П О П Р О Б У Й'; windows 'mp3')"
caption=$(xdotool getwindowname "$(xdotool search --onlyvisible --name "$TITLE" | head -n 1)")
check "the title's name, as the desktop reads it" "К А Р У Н И Я   !!!!!!!!!!!" "$caption"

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
check "the tangram window is the desktop colour" "0,104,112" "$(pixel 600 300)"
check "the tangram's line is purple, over any piece" "128,0,128" "$(pixel 63 423)"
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
end_with_end_picture
finish "real-window"
