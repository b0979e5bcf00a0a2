# The puzzle's board read off the screen, cell by cell. Sourced after lib.sh; board_picture
# names the picture being played before anything else here is used.

# The puzzle window's client area lands at (1, 1) on the screen.
X0=1
Y0=1

board_picture() { # the picture file, cut into 4 x 4 tiles: sets TW, TH, PIECES and EMPTY
    read -r PW PH < <(identify -format '%w %h\n' "$1")
    TW=$((PW / 4))
    TH=$((PH / 4))
    mapfile -t PIECES < <(cells "$1" 0 0)
    EMPTY=$(convert -size "${TW}x${TH}" xc:white -fill white -stroke black -strokewidth 1 \
        +antialias -draw "rectangle 0,0 $((TW - 1)),$((TH - 1))" -alpha off -depth 8 \
        -format '%#' info:)
}

# Signatures of the sixteen cells of a picture of the board, in reading order.
cells() { # image file, left, top
    convert "$1" -crop "$((4 * TW))x$((4 * TH))+$2+$3" +repage -crop "${TW}x${TH}" +repage \
        -alpha off -depth 8 -format '%#\n' info:
}

screen_cells() { # into the array CELLS, from a fresh screenshot
    import -window root "$WORK/screen.png"
    mapfile -t CELLS < <(cells "$WORK/screen.png" "$X0" "$Y0")
}

# Screenshots until the condition holds, five seconds at most. A loaded machine may show a
# paint half flushed, so once the screen shows what was waited for, the rest of that paint has
# a moment to arrive before the cells are judged.
cells_until() { # shell condition on CELLS
    for _ in $(seq 50); do
        screen_cells
        eval "$1" && break
        sleep 0.1
    done
    sleep 0.3
    screen_cells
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

# A loop, not a pipe into grep -q: under pipefail, grep quitting at its first match can
# leave the writer with SIGPIPE and fail the test at random.
is_piece() { # cell signature: one of the picture's pieces
    local piece
    for piece in "${PIECES[@]}"; do
        [ "$piece" == "$1" ] && return 0
    done
    return 1
}
