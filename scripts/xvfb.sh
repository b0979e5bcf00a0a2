# A private X display without a window manager, for real windows in tests and benchmarks.
# Sourced; start_private_xvfb sets DISPLAY and XVFB_PID, stop_private_xvfb ends it.

XVFB_PID=

start_private_xvfb() {
    local display
    for display in $(seq 90 250); do
        if [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; then
            continue
        fi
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
        XVFB_PID=
    done
    echo "No free display for Xvfb" >&2
    return 1
}

stop_private_xvfb() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    fi
}
