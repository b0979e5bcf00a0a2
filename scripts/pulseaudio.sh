# A private PulseAudio server with one null sink, "test", for tests and benchmarks.
# Sourced; start_private_pulseaudio DIR sets PULSE_SERVER and PULSE_PID, stop_private_pulseaudio
# ends it; run_private_pulseaudio DIR becomes the server, for a caller that starts and stops it
# itself. No system instance, no D-Bus, no shared memory and nothing of the user's are used,
# so it also runs as root, as in CI. The server listens on DIR/native.

PULSE_PID=

run_private_pulseaudio() {
    local dir=$1
    mkdir -p "$dir/home" "$dir/runtime"
    chmod 700 "$dir/runtime"
    HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" exec pulseaudio --system=false -n \
        --daemonize=no --exit-idle-time=-1 --disable-shm --use-pid-file=false \
        --log-target=stderr \
        -L "module-null-sink sink_name=test rate=44100 channels=2" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/native"
}

start_private_pulseaudio() {
    local dir=$1
    run_private_pulseaudio "$dir" >"$dir/pulseaudio.log" 2>&1 &
    PULSE_PID=$!
    export PULSE_SERVER="unix:$dir/native"
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "PulseAudio did not start:" >&2
    cat "$dir/pulseaudio.log" >&2
    return 1
}

stop_private_pulseaudio() {
    if [ -n "$PULSE_PID" ]; then
        kill "$PULSE_PID" 2>/dev/null || true
        wait "$PULSE_PID" 2>/dev/null || true
        PULSE_PID=
    fi
}
