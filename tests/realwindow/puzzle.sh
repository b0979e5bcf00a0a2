#!/usr/bin/env bash
# The built program in real windows: the puzzle opened through the menu, a picture chosen,
# and a tile slid into the empty cell. With PUZZLE_SCREENSHOTS naming a folder, the
# screenshots are kept there.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/board.sh"
board_picture "$DEMO/утка.bmp"

keep_screenshot() { # name; kept only when PUZZLE_SCREENSHOTS names a folder
    if [ -n "${PUZZLE_SCREENSHOTS:-}" ]; then cp "$WORK/screen.png" "$PUZZLE_SCREENSHOTS/$1.png"; fi
}

start_karunia
open_menu
click 543 349 # the puzzle picture
expect_windows "the puzzle window opens at (1, 1)" "С О Б Е Р И" "1 1 1028 729"
screen_cells
check "no board before a picture is chosen" "" "$(empty_cell)"

click $((X0 + 488 + 6)) $((Y0 + 16 + 12)) # RadioButton1: the ducks
cells_until '[ -n "$(empty_cell)" ]'
empty=$(empty_cell)
check "the radio button deals a board with one empty cell" "yes" "$([ -n "$empty" ] && echo yes || echo no)"
if [ -n "$empty" ]; then
    keep_screenshot dealt
    strangers=0
    for i in "${!CELLS[@]}"; do
        [ "$i" -eq "$empty" ] && continue
        is_piece "${CELLS[$i]}" || strangers=$((strangers + 1))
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
    cells_until '[ "${CELLS[$next]}" == "$EMPTY" ]'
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

# A shorter picture after a taller one: where only the old board was, the window shows again.
tall=$(identify -format '%h' "$DEMO/подснежник.bmp")
short=$(identify -format '%h' "$DEMO/дельфин2.bmp")
band_y=$((Y0 + (tall / 4 * 4 + short / 4 * 4) / 2))
pixel_until() { # x, y, condition on PIXEL
    for _ in $(seq 50); do
        PIXEL=$(pixel "$1" "$2")
        eval "$3" && break
        sleep 0.1
    done
}
click $((X0 + 856 + 6)) $((Y0 + 320 + 12)) # RadioButton4: the snowdrops
pixel_until $((X0 + 20)) "$band_y" '[ "$PIXEL" != "0,0,128" ]'
check_that "the taller board covers the band" '[ "$PIXEL" != "0,0,128" ]'
click $((X0 + 848 + 6)) $((Y0 + 24 + 12)) # RadioButton5: the dolphin
pixel_until $((X0 + 20)) "$band_y" '[ "$PIXEL" == "0,0,128" ]'
check "the shorter board leaves the window's colour below it" "0,0,128" "$PIXEL"
import -window root "$WORK/screen.png"
keep_screenshot shorter

click 853 653 # the puzzle's exit picture
expect_windows "its exit picture closes the puzzle" "С О Б Е Р И" ""
click 883 669 # the menu's exit picture
end_with_end_picture
finish "puzzle real-window"
