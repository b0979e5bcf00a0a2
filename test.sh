#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: the model and window tests, the
# real-window tests under a private Xvfb, then the whole suite again under ASan and UBSan.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$ROOT/scripts/setup.sh"

install_missing_packages "${PACKAGES[@]}"

XVFB_PID=
stop_xvfb() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
}
trap stop_xvfb EXIT

# A display of our own, free of any window manager, for the real-window tests.
start_xvfb() {
    local display
    for display in $(seq 90 140); do
        if [ ! -e "/tmp/.X11-unix/X$display" ] && [ ! -e "/tmp/.X$display-lock" ]; then
            Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
            XVFB_PID=$!
            for _ in $(seq 50); do
                if DISPLAY=":$display" xdpyinfo >/dev/null 2>&1; then
                    export DISPLAY=":$display"
                    return 0
                fi
                sleep 0.1
            done
            kill "$XVFB_PID" 2>/dev/null || true
        fi
    done
    echo "No free display for Xvfb" >&2
    return 1
}
start_xvfb

jobs=$(nproc)
run_suite() {
    local dir=$1
    shift
    build_tree "$dir" -DKARUNIA_WERROR=ON "$@"
    (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

echo "== Tests"
run_suite "$ROOT/build"
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
run_suite "$ROOT/build-sanitize" -DKARUNIA_SANITIZE=ON
