# A private X display without a window manager, for real windows in tests and benchmarks.
# Sourced; start_private_xvfb sets DISPLAY and XVFB_PID, stop_private_xvfb ends it.

XVFB_PID=

# The server picks a free display number itself (-displayfd), so that scripts started at the
# same moment never end up sharing one display; -noreset keeps it from resetting, and refusing
# connections for a moment, each time its last client leaves.
start_private_xvfb() { # [screen size WxH, 1280x1024 unless given]
    local numbers
    numbers=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$numbers" >/dev/null 2>&1 &
    XVFB_PID=$!
    # Bounded in seconds, not tries: a loaded machine may take long to start the server.
    local display= end=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$end" ]; do
        display=$(head -n 1 "$numbers")
        if [ -n "$display" ] && DISPLAY=":$display" xdpyinfo >/dev/null 2>&1; then
            rm -f "$numbers"
            export DISPLAY=":$display"
            return 0
        fi
        sleep 0.1
    done
    rm -f "$numbers"
    kill "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
    echo "Xvfb did not start within 30 seconds" >&2
    return 1
}

stop_private_xvfb() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    fi
}
