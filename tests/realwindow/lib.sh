# Shared by the real-window scripts: each runs the built program on a private Xvfb of its own
# (no window manager, so a window's client lands where the program puts it), so that scripts
# run side by side never take each other's clicks. Sourced with the program and the demo
# folder as arguments; sets KARUNIA, DEMO, WORK, and counts failed checks. XVFB_SCREEN, when
# set, is the screen's size (WxH).

# Window names are Cyrillic, whatever the caller's locale.
export LC_ALL=C.UTF-8
KARUNIA=$(realpath "$1")
DEMO=$(realpath "$2")
WORK=$(mktemp -d)
# What the program remembers between runs stays with this script's runs.
export XDG_CACHE_HOME="$WORK/cache"
PID=
failures=0
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

# A script may define cleanup_more for what else it started.
cleanup() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
    if declare -F cleanup_more >/dev/null; then cleanup_more; fi
    stop_private_xvfb
    rm -rf "$WORK"
}
trap cleanup EXIT
unset DISPLAY
start_private_xvfb "${XVFB_SCREEN:-}"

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

# Like check, for a condition: passes when the shell command succeeds.
check_that() { # description, condition
    if eval "$2"; then
        echo "ok   $1"
    else
        echo "FAIL $1 ($2)"
        failures=$((failures + 1))
    fi
}

pixel() { # screen x, y -> "r,g,b"
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n 1 |
        sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# Starts the program in a working folder (the demo folder unless given), its output kept for a
# failure report.
start_karunia() { # [folder]
    cd "${1:-$DEMO}"
    "$KARUNIA" >"$WORK/log" 2>&1 &
    PID=$!
}

# The title window, then the menu over it.
open_menu() {
    expect_windows "the title window opens" "К А Р У Н И Я" "2 1 1026 730"
    click 498 465 # Start
    expect_windows "Start shows the menu" "К А Р У Н И Я" "2 1 1026 730;3 1 1024 730"
}

# Ends the program with the title's End picture and checks that it exits with success.
end_with_end_picture() {
    click 870 661 # End
    for _ in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$PID" 2>/dev/null; then
        check "End ends the process" "ended" "running"
    else
        local status
        wait "$PID" && status=0 || status=$?
        check "End ends the process with success" "0" "$status"
        PID=
    fi
}

# Exits with the number of failed checks, showing the program's output when any failed.
finish() { # what passed
    if [ "$failures" -ne 0 ]; then
        cat "$WORK/log"
        exit 1
    fi
    echo "all $1 checks passed"
}
