#!/usr/bin/env bash
# Prints the start-up figures of the program beside those of a bare Qt window:
#   bash bench/startup.sh [BUILD_DIR] [RUNS]
# Runs in the demo folder, on the current display or on a private Xvfb when there is none.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(realpath "${1:-$ROOT/build}")
RUNS=${2:-11}
cmake --build "$BUILD" --target karunia_probe bare_window_probe startup_bench >/dev/null

XVFB=
trap '[ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null || true' EXIT
if [ -z "${DISPLAY:-}" ]; then
    for n in $(seq 200 240); do
        [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        XVFB=$!
        export DISPLAY=":$n"
        for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
        break
    done
fi
cd "$BUILD/demo"
"$BUILD/bench/startup_bench" "$RUNS" "$BUILD/bench/karunia_probe" "$BUILD/bench/bare_window_probe"
