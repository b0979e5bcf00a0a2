#!/usr/bin/env bash
# The catch-me game in a real window: opened from the menu, the new-game picture starts it,
# the timer brings the rings and the face, ten presses bring the score, and the new-game
# picture starts the next game. With KEEP_SCREENSHOT set to a file name, the screenshot taken
# during the game is kept there.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

visible() { # window name (a regular expression) -> how many such windows are shown
    xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l
}

wait_visible() { # name, expected count
    for _ in $(seq 200); do
        [ "$(visible "$1")" == "$2" ] && return 0
        sleep 0.05
    done
    return 1
}

# The catch-me window's client area lands at (1, 0) on the screen.
WX=1
WY=0
shot() {
    import -window root -crop "1028x753+$WX+$WY" +repage "$WORK/game.png"
}

yellow_mask() {
    convert "$WORK/game.png" -fill black +opaque "#FFFF00" -fill white -opaque "#FFFF00" "$@"
}

yellow_pixels() {
    yellow_mask -format "%[fx:round(mean*w*h)]" info:
}

# Pixels of the new-game picture's place that are none of the game's own colours.
foreign_pixels_of_new_game() {
    convert "$WORK/game.png" -crop 273x81+392+512 +repage txt:- | tail -n +2 |
        grep -vc -e "#008000" -e "#000000" -e "#FFFF00" || true
}

wait_for_face() { # -> 0 once the face's yellow is on screen
    for _ in $(seq 60); do
        shot
        [ "$(yellow_pixels)" -gt 0 ] && return 0
        sleep 0.05
    done
    return 1
}

start_karunia

wait_visible "К А Р У Н И Я" 1 || true
click 498 465 # Start
wait_visible "К А Р У Н И Я" 2 || true
click 215 245 # the catch-me picture
wait_visible "П О П Р О Б У Й" 1 || true
check "the menu's picture opens the catch-me window" 1 "$(visible 'П О П Р О Б У Й')"
sleep 0.3
shot
check "no face before a game" 0 "$(yellow_pixels)"
new_game=$(foreign_pixels_of_new_game)
check "the new-game picture is shown" yes "$([ "$new_game" -gt 100 ] && echo yes || echo "no: $new_game")"

started=$(date +%s%N)
click $((WX + 528)) $((WY + 552)) # the new-game picture
wait_for_face && face=yes || face=no
check "within a second and a bit the face appears" yes "$face"
elapsed=$((($(date +%s%N) - started) / 1000000))
check "the first tick follows a full interval" yes \
    "$([ "$elapsed" -ge 900 ] && echo yes || echo "no: $elapsed ms")"
check "the new-game picture is gone" 0 "$(foreign_pixels_of_new_game)"
column_is_inked() { # x: some of the 25 pixels from y = 364 down are black
    [[ "$(convert "$WORK/game.png" -crop "1x25+$1+364" +repage txt:-)" == *'#000000'* ]]
}
# The outer ring's leftmost points lie at x = 214, none left of them.
check "the rings are drawn round the middle" "yes" \
    "$(column_is_inked 214 && ! column_is_inked 213 && echo yes || echo no)"
if [ -n "${KEEP_SCREENSHOT:-}" ]; then
    cp "$WORK/game.png" "$KEEP_SCREENSHOT"
fi

# Ten presses, aimed at the face wherever it is now (a jump may come in between); a face over
# the exit picture is left alone, so that the press does not close the window.
for _ in $(seq 10); do
    shot
    read -r fw fh fx fy <<<"$(yellow_mask -trim -format "%w %h %X %Y" info: | tr -d '+')"
    x=$((fx + fw / 2))
    y=$((fy + fh / 2))
    if [ "$x" -ge 780 ] && [ "$y" -ge 650 ]; then
        x=600
        y=30
    fi
    click $((WX + x)) $((WY + y))
done
wait_visible "^karunia$" 1 && message=shown || message=missing
check "the tenth press brings the score message" shown "$message"
xdotool key Return
wait_visible "^karunia$" 0 && message=closed || message=open
check "Enter closes it" closed "$message"
sleep 0.3
shot
check "the face is gone" 0 "$(yellow_pixels)"
new_game=$(foreign_pixels_of_new_game)
check "the new-game picture is back" yes "$([ "$new_game" -gt 100 ] && echo yes || echo "no: $new_game")"

click $((WX + 528)) $((WY + 552))
wait_for_face && face=yes || face=no
check "the new-game picture starts the next game" yes "$face"

click $((WX + 905)) $((WY + 684)) # the exit picture
wait_visible "П О П Р О Б У Й" 0 || true
check "the exit picture closes the window" 0 "$(visible 'П О П Р О Б У Й')"

finish "catch-me real-window"
