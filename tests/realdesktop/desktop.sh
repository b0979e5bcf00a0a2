#!/usr/bin/env bash
# The installed program on a real desktop: a window manager and a panel on a private Xvfb, the
# program started through the desktop entry's launcher, driven with xdotool. It checks that the
# title window is the program's one taskbar entry and is reached by the window manager's window
# cycling; that every show of the navigation table brings its window to the top of the stacking
# order; that a minimised game window comes back; that the rules and a message box stay above
# their window after a click behind them; that the windows keep their designed places where the
# screen has room for them, and lie whole inside the work area always. It saves a screenshot of
# every window into the shots folder.
# Under mutter and openbox it also checks that the music player shown over the tangram keeps its
# pieces, that a puzzle picture chosen after it reaches the screen, and that the program comes
# back whole after "show desktop", from behind another program, and after a raise of the title
# alone.
# Arguments: the install prefix, the window manager (openbox, xfwm4, kwin, mutter; fluxbox and
# icewm, with their own taskbars, run by hand only: they fail checks yet), the screen (WxH), the
# shots folder. QT_SCALE_FACTOR, when set, scales the program.
set -euo pipefail

# The window managers and panels talk over a session bus of their own, and everything the
# desktop and the services the bus starts write stays in a home of their own.
if [ -z "${KARUNIA_DESKTOP_HOME:-}" ]; then
    KARUNIA_DESKTOP_HOME=$(mktemp -d)
    export KARUNIA_DESKTOP_HOME HOME="$KARUNIA_DESKTOP_HOME"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
    export XDG_DATA_HOME="$HOME/.local/share" XDG_RUNTIME_DIR="$HOME/runtime"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    status=0
    dbus-run-session -- bash "$0" "$@" || status=$?
    rm -rf "$KARUNIA_DESKTOP_HOME"
    exit "$status"
fi

PREFIX=$(realpath "$1")
WM=$2
SCREEN=$3
SHOTS=$4
RUN="$WM-$SCREEN${QT_SCALE_FACTOR:+-scale$QT_SCALE_FACTOR}"
HERE=$(dirname "${BASH_SOURCE[0]}")
LAUNCHER="$PREFIX/libexec/karunia/karunia-launcher"
export XVFB_SCREEN=$SCREEN
source "$HERE/../realwindow/lib.sh" "$LAUNCHER" "$PREFIX/share/karunia"
mkdir -p "$SHOTS"

DESKTOP_PIDS=()
cleanup_more() {
    local pid
    for pid in "${DESKTOP_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
}

# Waits for a shell condition; true when it held. The bound is in seconds, not in tries: on a
# loaded machine one try of a condition can take a second. Once a check has failed the test
# fails anyway, and the later waits are short, so that a broken program fails soon.
wait_for() { # condition, [seconds: 20 unless given]
    local bound=${2:-20}
    [ "$failures" -eq 0 ] || bound=5
    local end=$((SECONDS + bound))
    while ! eval "$1"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}
# The text a command prints holds the pattern. Unlike "command | grep -q", which under pipefail
# fails when grep stops reading before a long output (an icon's) is written.
prints() { # pattern, command...
    local text
    text=$("${@:2}" 2>/dev/null) || return 1
    grep -q -- "$1" <<<"$text"
}

screen_height() { xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[2]}'; }
# x y width height of the current desktop's work area; nothing while there is none.
work_area() {
    local desktop
    desktop=$(xprop -root _NET_CURRENT_DESKTOP 2>/dev/null | awk '{print $3}')
    xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , |
        awk -v d="${desktop:-0}" '{print $(4*d+1), $(4*d+2), $(4*d+3), $(4*d+4)}'
}

# xfce4-panel: at the bottom, as in many homes, where the screen is large; at 1366 x 768 the
# default layout, a panel at the top and a dock at the bottom.
write_xfce_panel() {
    local channel="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
    mkdir -p "$channel"
    cat >"$channel/xfce4-panel.xml" <<'PANEL'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=10;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
        <value type="int" value="2"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="applicationsmenu"/>
    <property name="plugin-2" type="string" value="tasklist"/>
  </property>
</channel>
PANEL
}

start_desktop() {
    # Services the bus starts (KWin's shortcuts) open windows on this display.
    dbus-update-activation-environment DISPLAY
    local panel=tint2
    case $WM in
    openbox) openbox >"$WORK/wm.log" 2>&1 & ;;
    xfwm4)
        xfwm4 --compositor=off >"$WORK/wm.log" 2>&1 &
        panel=xfce4-panel
        ;;
    kwin) KWIN_COMPOSE=N kwin_x11 >"$WORK/wm.log" 2>&1 & ;;
    mutter) mutter --x11 --replace >"$WORK/wm.log" 2>&1 & ;;
    fluxbox | icewm) # with their own taskbars
        "$WM" >"$WORK/wm.log" 2>&1 &
        panel=
        ;;
    *)
        echo "unknown window manager $WM"
        exit 2
        ;;
    esac
    DESKTOP_PIDS+=($!)
    if ! wait_for 'prints "window id" xprop -root _NET_SUPPORTING_WM_CHECK'; then
        cat "$WORK/wm.log"
        echo "FAIL $WM did not start"
        exit 1
    fi
    if [ "$panel" == xfce4-panel ] && [ "$SCREEN" != 1366x768 ]; then write_xfce_panel; fi
    if [ -n "$panel" ]; then
        "$panel" >"$WORK/panel.log" 2>&1 &
        DESKTOP_PIDS+=($!)
    fi
    local height
    height=$(screen_height)
    # Until the panel's strut is counted the work area may not be there at all.
    if ! wait_for 'work_area_height=$(work_area | awk "{print \$4}")
            [ -n "$work_area_height" ] && [ "$work_area_height" -lt "$height" ]'; then
        cat "$WORK/panel.log"
        echo "FAIL the panel $panel took no room: work area '$(work_area)' on a screen $height high"
        exit 1
    fi
    sleep 1 # the panel's own windows settle
}

# The windows by name, and their design: client size, and place where the screen has room.
declare -A NAME=([title]='^К А Р У Н И Я' [menu]='^К А Р У Н И Я'
    [catch]='П О П Р О Б У Й' [puzzle]='С О Б Е Р И' [tangram]='Т А Н Г Р А М' [player]='^mp3$'
    [rules]='^Information$' [error]='^Karunia$')
declare -A DESIGN=([title]='2 1 1026 730' [menu]='3 1 1024 730' [catch]='1 0 1028 753'
    [puzzle]='1 1 1028 729' [tangram]='3 1 1024 729' [player]='11 501 317 220')

decimal() { printf '%d\n' "$1"; }
# The active window's id; xfwm4 lists a second value after it.
active_window() {
    local id
    id=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# \([^,]*\).*/\1/p')
    decimal "${id:-0}"
}
# Once the program is lost (the window manager holds the mouse, say), every later check would
# wait its full time: the script gives up instead.
give_up_when_lost() {
    if [ "$failures" -ge 5 ]; then
        shot lost
        echo "FAIL giving up after $failures failures"
        finish "$RUN"
    fi
}
# Every look at a window first asks for an id: xprop and xwininfo given none (or 0) wait for a
# click on the window to show, and hold the mouse meanwhile.
known() { [ -n "$1" ] && [ "$1" != 0 ]; }
pid_of() { known "$1" && xprop -id "$1" _NET_WM_PID 2>/dev/null | awk '{print $3}'; }
viewable() { known "$1" && prints 'Map State: IsViewable' xwininfo -id "$1"; }
# Our windows, shown or not, as " id id ... ": one search, however many windows the desktop has,
# so that a condition stays cheap to try on a loaded machine.
ours() { echo " $(xdotool search --pid "$PID" 2>/dev/null | tr '\n' ' ') "; }
# Our window of that name, shown or not. A search stops at a window that goes while it looks
# (another program's, closed a moment before), so an empty answer is asked again.
# The title and the menu bear one name: the title, shown first, has the older window.
window() { # short name
    local id mine skip
    for _ in 1 2 3; do
        skip=0
        if [ "$1" == menu ]; then skip=1; fi
        mine=$(ours)
        for id in $(xdotool search --name "${NAME[$1]}" 2>/dev/null | sort -n); do
            if [[ "$mine" == *" $id "* ]]; then
                if [ "$skip" -gt 0 ]; then
                    skip=$((skip - 1))
                    continue
                fi
                echo "$id"
                return
            fi
        done
    done
}
# Our shown windows, bottom first, as the window manager stacks them.
stacked() {
    local id mine
    mine=$(ours)
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ,); do
        id=$((id))
        if [[ "$mine" == *" $id "* ]] && viewable "$id"; then echo "$id"; fi
    done
}
on_top() { # short name: our topmost window is it
    local id
    id=$(window "$1")
    [ -n "$id" ] && [ "$(stacked | tail -n 1)" == "$id" ]
}
# Our shown windows by short name, top first ("?" for one of no known name).
shown_names() {
    local id name found
    for id in $(stacked | tac); do
        found='?'
        for name in "${!NAME[@]}"; do
            if [ "$(window "$name")" == "$id" ]; then found=$name && break; fi
        done
        printf '%s ' "$found"
    done
}
check_on_top() { # description, short name
    if on_top "$2"; then
        echo "ok   $1"
    else
        echo "FAIL $1: our shown windows, top first, are: $(shown_names)"
        failures=$((failures + 1))
    fi
}
# "x y width height" of the client area, and of the frame around it.
client() { # id
    known "$1" || { echo; return 0; }
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
outer() { # id
    local x y w h l r t b
    read -r x y w h < <(client "$1")
    known "$1" || { echo; return 0; }
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# A click at a point of a window's design: scaled as the window is.
click_in() { # short name, x, y
    local id x y w h design_width
    wait_for "[ -n \"\$(window $1)\" ]" || true
    id=$(window "$1")
    if [ -z "$id" ]; then
        echo "FAIL a click at $2 $3 on $1: there is no $1 window; ours, top first: $(shown_names)"
        failures=$((failures + 1))
        return
    fi
    read -r x y w h < <(client "$id")
    design_width=$(cut -d' ' -f3 <<<"${DESIGN[$1]}")
    click "$(awk -v o="$x" -v p="$2" -v s="$w" -v d="$design_width" 'BEGIN {printf "%d", o + (p + 0.5) * s / d}')" \
        "$(awk -v o="$y" -v p="$3" -v s="$w" -v d="$design_width" 'BEGIN {printf "%d", o + (p + 0.5) * s / d}')"
}

shot() { # short name
    sleep 0.3
    timeout 60 import -window root "$SHOTS/$RUN-$1.png" || echo "no screenshot of $1"
}

# Where a window stands: whole inside the work area, and at its designed place with its
# designed size where the screen has room for the design.
ROOMY=false
[ "$SCREEN" == 1920x1080 ] && ROOMY=true
check_place() { # short name
    local id place wa
    id=$(window "$1")
    read -r ox oy ow oh < <(outer "$id")
    read -r wx wy ww wh < <(work_area)
    check_that "$1 lies whole inside the work area ($wx $wy $ww $wh): $ox $oy $ow $oh" \
        "[ $ox -ge $wx ] && [ $oy -ge $wy ] && [ $((ox + ow)) -le $((wx + ww)) ] && [ $((oy + oh)) -le $((wy + wh)) ]"
    if $ROOMY && [ -n "${DESIGN[$1]:-}" ]; then
        read -r dx dy dw dh <<<"${DESIGN[$1]}"
        read -r _ _ cw ch < <(client "$id")
        check "$1 stands at its designed place with its size" "$dx $dy $dw $dh" "$ox $oy $cw $ch"
    fi
}

# A show: the window appears and is our topmost; its first showing is also placed and shot.
declare -A SEEN=()
expect_shown() { # description, short name
    wait_for "on_top $2" || true
    check_on_top "$1 brings $2 to the top of the stacking order" "$2"
    give_up_when_lost
    if [ -z "${SEEN[$2]:-}" ]; then
        SEEN[$2]=1
        if [ "$2" != title ]; then
            check_that "$2 stands in no taskbar: the title is the program's one entry" \
                "known $(window "$2") && prints SKIP_TASKBAR xprop -id $(window "$2") _NET_WM_STATE"
        fi
        check_place "$2"
        shot "$2"
    fi
}
expect_hidden() { # description, short name
    local id
    id=$(window "$2")
    wait_for "[ -z \"$id\" ] || ! viewable $id" || true
    check_that "$1 hides $2" "[ -z \"$id\" ] || ! viewable $id"
    give_up_when_lost
}

# A dialog: owned by its window, above it, and still there after a click on its window beside it.
expect_dialog_stays_above() { # short name of the dialog, of its window, x, y to click behind it
    wait_for "on_top $1" || true
    check_on_top "$1 opens above everything of ours" "$1"
    local dialog owner
    dialog=$(window "$1")
    if [ -z "$dialog" ]; then
        shot "$1-missing"
        return
    fi
    owner=$(xprop -id "$dialog" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
    check "$1 belongs to $2" "$(window "$2")" "$(decimal "${owner:-0}")"
    check_that "$1 stands in no taskbar" "prints SKIP_TASKBAR xprop -id $dialog _NET_WM_STATE"
    check_place "$1"
    shot "$1"
    click_in "$2" "$3" "$4"
    sleep 0.5
    check_on_top "$1 stays above $2 after a click on $2" "$1"
    timeout 10 xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    xdotool key Return
    expect_hidden "Enter" "$1"
}

echo "== $WM with a panel at $SCREEN"
start_desktop

# The user's games folder: the demo's files but the tiger, whose button then gives an error box.
mkdir -p "$XDG_DATA_HOME/karunia"
cp "$DEMO"/* "$XDG_DATA_HOME/karunia/"
rm "$XDG_DATA_HOME/karunia/тигр.bmp"
start_karunia "$WORK"

wait_for '[ -n "$(window title)" ] && viewable "$(window title)"' || true
TITLE=$(window title)
check_that "the title window opens" '[ -n "$TITLE" ]'
[ -n "$TITLE" ] || finish "$WM"
expect_shown "start-up" title
check "the title window is an ordinary window" "_NET_WM_WINDOW_TYPE_NORMAL" \
    "$(xprop -id "$TITLE" _NET_WM_WINDOW_TYPE | sed 's/.*= //')"
check_that "the title window has a taskbar entry" \
    '! prints SKIP_TASKBAR xprop -id "$TITLE" _NET_WM_STATE'
check_that "the title window belongs to no other" \
    'prints "not found" xprop -id "$TITLE" WM_TRANSIENT_FOR'
check_that "the title window has our icon" 'prints "Icon (64 x 64)" xprop -id "$TITLE" _NET_WM_ICON'
check_that "the title's name as the desktop reads it begins with a letter" \
    'prints "_NET_WM_NAME(UTF8_STRING) = \"К А Р У Н И Я" xprop -id "$TITLE" _NET_WM_NAME'

# The window manager may not have taken its keys yet (KWin's come over the bus) or may start
# cycling only after the release it waits for (a loaded machine): a lone press and release of
# Alt then ends a cycle left open on the window it chose, and a later try starts a new one.
alt_tab_back() {
    local try
    for try in 1 2 3; do
        if active_is_ours; then break; fi
        [ "$try" == 1 ] || echo "Alt+Tab again: the active window is $(active_name)"
        xdotool keydown alt
        sleep 0.3
        xdotool key Tab
        sleep 0.3
        xdotool keyup alt
        wait_for active_is_ours 10 || true
        xdotool keydown alt keyup alt
        wait_for active_is_ours 5 || true
    done
}

echo "== window cycling"
xmessage -geometry "1200x700+0+0" "another program" >/dev/null 2>&1 &
COVER=$!
DESKTOP_PIDS+=("$COVER")
wait_for '[ "$(pid_of "$(active_window)")" != "$PID" ]' || true
check_that "another program covers the games" '[ "$(pid_of "$(active_window)")" != "$PID" ]'
active_is_ours() { [ "$(pid_of "$(active_window)")" == "$PID" ]; }
active_name() {
    local id
    id=$(active_window)
    if active_is_ours; then echo ours; else echo "$id \"$(xdotool getwindowname "$id" 2>/dev/null)\""; fi
}
alt_tab_back
check "Alt+Tab brings the games back" "ours" "$(active_name)"
kill "$COVER" 2>/dev/null || true

echo "== the navigation table"
click_in title 498 465 # НАЧАЛО
expect_shown "the title's start picture" menu
click_in menu 136 676 # МУЗЫКА
expect_shown "the menu's music picture" player

click_in menu 212 244 # catch-me
expect_shown "the menu's catch-me picture" catch
click_in catch 136 680
expect_shown "catch-me's music picture" player
CATCH=$(window catch)
xdotool windowminimize "$CATCH"
wait_for "! viewable $CATCH" 5 || true
if [ "$WM" == mutter ] && viewable "$CATCH"; then
    echo "note $WM minimises no window that offers no minimise box, as ours do not"
else
    check_that "$WM minimises catch-me alone" "! viewable $CATCH && viewable $(window menu)"
    click_in menu 212 244
    wait_for "viewable $CATCH && on_top catch" || true
    check_on_top "the menu's catch-me picture brings the minimised window back, on top" catch
fi
click_in catch 904 684 # Выход
expect_hidden "catch-me's exit picture" catch

click_in menu 540 348 # the puzzle
expect_shown "the menu's puzzle picture" puzzle
click_in puzzle 704 544
expect_shown "the puzzle's music picture" player
click_in puzzle 494 180 # RadioButton2: the tiger, missing from the folder
expect_dialog_stays_above error puzzle 200 300
click_in puzzle 852 652
expect_hidden "the puzzle's exit picture" puzzle

click_in menu 832 240 # the tangram
expect_shown "the menu's tangram picture" tangram
click_in tangram 624 672 # the player opened before the tangram comes over it
expect_shown "the tangram's music picture" player
click_in tangram 880 664
expect_hidden "the tangram's exit picture" tangram

click_in menu 544 588 # the help figure
expect_dialog_stays_above rules menu 900 500
click_in menu 880 668 # Выход
expect_hidden "the menu's exit picture" menu
click_in title 121 660 # МУЗЫКА
expect_shown "the title's music picture" player
shot everything

# What passes over the games, and the desktop hiding and bringing back the program, under the
# managers that showed faults there.
ROUNDS=true

# Our window's client area on the screen, cut to a part of its design: "WxH+X+Y" for import.
design_crop() { # short name, x0, y0, x1, y1 of the design
    local x y w h design_width
    read -r x y w h < <(client "$(window "$1")")
    design_width=$(cut -d' ' -f3 <<<"${DESIGN[$1]}")
    awk -v x="$x" -v y="$y" -v s="$w" -v d="$design_width" -v a="$2" -v b="$3" -v c="$4" -v e="$5" \
        'BEGIN {k = s / d; printf "%dx%d+%d+%d", (c - a) * k, (e - b) * k, x + a * k, y + b * k}'
}
# The seven piece colours of a board picture, each kept alone: a piece that moved shows there.
pieces_unchanged() { # before, after, [rectangle "x0,y0 x1,y1" of the pictures left out]
    local n=0 colour cover=()
    [ -n "${3:-}" ] && cover=(-fill black -draw "rectangle $3")
    for colour in '#FF0000' '#008000' '#00FFFF' '#FFFF00' '#800000' '#0000FF' '#000080'; do
        convert "$1" "${cover[@]}" -fill black +opaque "$colour" "$WORK/a.png"
        convert "$2" "${cover[@]}" -fill black +opaque "$colour" "$WORK/b.png"
        if compare -metric AE "$WORK/a.png" "$WORK/b.png" null: 2>/dev/null; then n=$((n + 1)); fi
    done
    echo "$n"
}
close_window() { # short name, through its close box as the window manager offers it
    wmctrl -i -c "$(window "$1")"
    expect_hidden "its close box" "$1"
}
# Our shown windows, bottom first, and whether any other program's window lies over them.
all_ours_back() { # the stacking expected
    local expected=$1 bottom_of_ours=-1 other_top=-1 i=0 id mine
    if [ "$ORDER_KEPT" == true ]; then
        [ "$(stacked | tr '\n' ' ')" == "$expected" ] || return 1
    else
        [ "$(stacked | sort | tr '\n' ' ')" == "$(tr ' ' '\n' <<<"$expected" | sed '/^$/d' | sort | tr '\n' ' ')" ] || return 1
    fi
    mine=$(ours)
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ,); do
        id=$((id))
        if [[ "$mine" == *" $id "* ]]; then
            [ "$bottom_of_ours" -ge 0 ] || bottom_of_ours=$i
        elif [ "$id" == "${COVER_ID:-}" ]; then
            other_top=$i
        fi
        i=$((i + 1))
    done
    [ "$other_top" -lt "$bottom_of_ours" ]
}

# xfwm4 raises our windows among themselves as it likes while it brings one back: there only
# their coming back above the other program is checked, and their order noted.
ORDER_KEPT=true
[ "$WM" == xfwm4 ] && ORDER_KEPT=false
check_back_whole() { # what brought the games back
    if all_ours_back "$BEFORE"; then
        [ "$ORDER_KEPT" == true ] || echo "note $WM stacks ours, top first: $(shown_names)"
        echo "ok   $1 brings every window of ours back above the other program"
    else
        echo "FAIL $1 brings every window of ours back above the other program: ours, top first:" \
            "$(shown_names); the active window: $(active_name); expected bottom first: $BEFORE"
        failures=$((failures + 1))
    fi
}

if $ROUNDS; then
    echo "== the tangram under the music player"
    close_window player
    click_in title 498 465
    expect_shown "the title's start picture" menu
    click_in menu 832 240
    expect_shown "the menu's tangram picture" tangram
    # A right press on the maroon piece turns it and moves it to the press point.
    import -window root -crop "$(design_crop tangram 0 60 660 520)" +repage "$WORK/board.png"
    read -r px py < <(convert "$WORK/board.png" txt:- | grep -i '#800000' |
        awk -F'[,:]' '{p[NR] = $1 " " $2} END {print p[int((NR + 1) / 2)]}')
    if [ -n "${px:-}" ]; then
        read -r bx by < <(design_crop tangram 0 60 660 520 | awk -F'[x+]' '{print $3, $4}')
        xdotool mousemove $((bx + px)) $((by + py)) click 3
        sleep 1
    else
        echo "FAIL no maroon piece to turn on the board"
        failures=$((failures + 1))
    fi
    import -window root -crop "$(design_crop tangram 0 60 660 520)" +repage "$WORK/before.png"
    click_in tangram 624 672
    expect_shown "the tangram's music picture" player
    sleep 1
    import -window root -crop "$(design_crop tangram 0 60 660 520)" +repage "$WORK/after.png"
    read -r bx by < <(design_crop tangram 0 60 660 520 | awk -F'[x+]' '{print $3, $4}')
    read -r ox oy ow oh < <(outer "$(window player)")
    cover_rect="$((ox - bx)),$((oy - by)) $((ox - bx + ow)),$((oy - by + oh))"
    check "the music player shown over the tangram: pieces unchanged" "7/7" \
        "$(pieces_unchanged "$WORK/before.png" "$WORK/after.png" "$cover_rect")/7"
    close_window player
    sleep 1
    import -window root -crop "$(design_crop tangram 0 60 660 520)" +repage "$WORK/after.png"
    check "the music player closed over the tangram: pieces unchanged" "7/7" \
        "$(pieces_unchanged "$WORK/before.png" "$WORK/after.png")/7"

    echo "== a puzzle picture chosen after the music player"
    close_window tangram
    click_in menu 540 348
    expect_shown "the menu's puzzle picture" puzzle
    click_in puzzle 704 544
    expect_shown "the puzzle's music picture" player
    click_in puzzle 494 24 # RadioButton1: the ducks
    PUZZLE=$(window puzzle)
    # The window's own pixels (under a compositor, what it drew) against the screen's.
    board_shown() {
        import -window root -crop "$(design_crop puzzle 0 0 480 440)" +repage "$WORK/screen.png"
        import -window "$PUZZLE" -crop "$(design_crop puzzle 0 0 480 440 |
            awk -F'[x+]' -v id="$PUZZLE" '{print $1 "x" $2 "+0+0"}')" +repage "$WORK/own.png"
        [ "$(convert "$WORK/own.png" -format '%k' info:)" -gt 100 ] &&
            compare -metric AE "$WORK/own.png" "$WORK/screen.png" null: 2>/dev/null
    }
    wait_for board_shown 10 || true
    check_that "the puzzle's board reaches the screen as the window drew it" board_shown
    shot puzzle-board

    echo "== show desktop and back"
    BEFORE=$(stacked | tr '\n' ' ')
    wmctrl -k on
    wait_for '[ -z "$(stacked)" ]' 10 || true
    if [[ " mutter kwin xfwm4 " == *" $WM "* ]] && [ -n "$(stacked)" ]; then
        echo "note $WM shows the desktop over windows that offer no minimise box, as ours"
    else
        check_that "show desktop hides all of ours" '[ -z "$(stacked)" ]'
    fi
    xdotool windowactivate "$TITLE" 2>/dev/null || true # as the taskbar entry does
    wait_for 'all_ours_back "$BEFORE"' 10 || true
    check "the title's entry brings every window of ours back in its order" "$BEFORE" \
        "$(stacked | tr '\n' ' ')"
    wmctrl -k off

    echo "== another program over the games and back"
    xmessage -title "another program" -geometry "1900x1000+0+0" "another program" \
        >/dev/null 2>&1 &
    COVER=$!
    DESKTOP_PIDS+=("$COVER")
    # Activated as a pager does: a loaded window manager may map a new window without focus.
    COVER_ID=$(timeout 20 xdotool search --sync --name '^another program$' 2>/dev/null | head -n 1)
    if known "${COVER_ID:-}"; then
        xdotool windowactivate "$COVER_ID" 2>/dev/null || true
        wait_for '[ "$(active_window)" == "$COVER_ID" ]' 10 || true
    fi
    check_that "another program comes over the games" '[ "$(active_window)" == "${COVER_ID:-}" ]'
    xdotool windowactivate "$TITLE" 2>/dev/null || true
    wait_for 'all_ours_back "$BEFORE"' 10 || true
    check_back_whole "the title's entry"
    xdotool windowactivate "$COVER_ID" 2>/dev/null || true
    wait_for '! active_is_ours' 10 || true
    alt_tab_back
    wait_for 'all_ours_back "$BEFORE"' 10 || true
    check_back_whole "Alt+Tab"
    shot back-whole
    # A taskbar entry clicked while the program is active raises the title alone, unannounced.
    xdotool windowraise "$TITLE" 2>/dev/null || true
    sleep 1
    wait_for 'all_ours_back "$BEFORE"' 10 || true
    check_back_whole "a raise of the title alone"
    kill "$COVER" 2>/dev/null || true
    close_window puzzle
    close_window menu
fi

click_in title 868 660 # КОНЕЦ
wait_for '! kill -0 "$PID" 2>/dev/null' || true
status=running
if ! kill -0 "$PID" 2>/dev/null; then
    wait "$PID" && status=0 || status=$?
    PID=
fi
check "the end picture ends the program with success" 0 "$status"
finish "$RUN"
