#!/usr/bin/env bash
# The built program in real windows: the puzzle opened through the menu, a picture chosen,
# and a tile slid into the empty cell. With PUZZLE_SCREENSHOTS naming a folder, the
# screenshots are kept there.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The picture: utka.bmp of the demo folder, cut into 4 x 4 tiles.
PICTURE="$DEMO/утка.bmp"
read -r PW PH < <(identify -format '%w %h\n' "$PICTURE")
TW=$((PW / 4))
TH=$((PH / 4))
# The puzzle window's client area lands at (1, 1) on the screen.
X0=1
Y0=1

# Signatures of the sixteen cells of a picture of the board, in reading order.
cells() { # image file, left, top
    convert "$1" -crop "$((4 * TW))x$((4 * TH))+$2+$3" +repage -crop "${TW}x${TH}" +repage \
        -alpha off -depth 8 -format '%#\n' info:
}
EMPTY=$(convert -size "${TW}x${TH}" xc:white -fill white -stroke black -strokewidth 1 +antialias \
    -draw "rectangle 0,0 $((TW - 1)),$((TH - 1))" -alpha off -depth 8 -format '%#' info:)
mapfile -t PIECES < <(cells "$PICTURE" 0 0)

screen_cells() { # into the array CELLS, from a fresh screenshot
    import -window root "$WORK/screen.png"
    mapfile -t CELLS < <(cells "$WORK/screen.png" "$X0" "$Y0")
}

keep_screenshot() { # name; kept only when PUZZLE_SCREENSHOTS names a folder
    if [ -n "${PUZZLE_SCREENSHOTS:-}" ]; then cp "$WORK/screen.png" "$PUZZLE_SCREENSHOTS/$1.png"; fi
}

empty_cell() { # index of the one empty cell on the screen, or nothing
    local i found=
    for i in "${!CELLS[@]}"; do
        if [ "${CELLS[$i]}" == "$EMPTY" ]; then
            [ -n "$found" ] && return 0
            found=$i
        fi
    done
    echo "$found"
}

start_karunia
open_menu
click 543 349 # the puzzle picture
expect_windows "the puzzle window opens at (1, 1)" "С О Б Е Р И" "1 1 1028 729"
screen_cells
check "no board before a picture is chosen" "" "$(empty_cell)"

click $((X0 + 488 + 6)) $((Y0 + 16 + 12)) # RadioButton1: the ducks
empty=
for _ in $(seq 50); do
    screen_cells
    empty=$(empty_cell)
    [ -n "$empty" ] && break
    sleep 0.1
done
check "the radio button deals a board with one empty cell" "yes" "$([ -n "$empty" ] && echo yes || echo no)"
if [ -n "$empty" ]; then
    keep_screenshot dealt
    strangers=0
    for i in "${!CELLS[@]}"; do
        [ "$i" -eq "$empty" ] && continue
        printf '%s\n' "${PIECES[@]}" | grep -qx "${CELLS[$i]}" || strangers=$((strangers + 1))
    done
    check "every other cell shows a piece of the picture" "0" "$strangers"
    check "the empty cell lies on an even row + column" "0" \
        "$(((empty / 4 + empty % 4) % 2))"

    # Slide the tile left of the empty cell (or right of it, in the first column).
    row=$((empty / 4))
    col=$((empty % 4))
    if [ "$col" -gt 0 ]; then next=$((empty - 1)); else next=$((empty + 1)); fi
    before=("${CELLS[@]}")
    click $((X0 + (next % 4) * TW + TW / 2)) $((Y0 + row * TH + TH / 2))
    for _ in $(seq 50); do
        screen_cells
        [ "${CELLS[$next]}" == "$EMPTY" ] && break
        sleep 0.1
    done
    check "the pressed cell becomes the empty cell" "$EMPTY" "${CELLS[$next]}"
    check "its tile now stands where the empty cell was" "${before[$next]}" "${CELLS[$empty]}"
    changed=0
    for i in "${!CELLS[@]}"; do
        [ "$i" -eq "$empty" ] || [ "$i" -eq "$next" ] && continue
        [ "${CELLS[$i]}" == "${before[$i]}" ] || changed=$((changed + 1))
    done
    check "no other cell changes" "0" "$changed"
    keep_screenshot moved
fi

click 853 653 # the puzzle's exit picture
expect_windows "its exit picture closes the puzzle" "С О Б Е Р И" ""
click 883 669 # the menu's exit picture
end_with_end_picture
finish "puzzle real-window"
