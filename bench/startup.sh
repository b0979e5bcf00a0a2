#!/usr/bin/env bash
# Prints the start-up figures of the program beside those of a bare Qt window:
#   bash bench/startup.sh [BUILD_DIR] [RUNS]
# Runs in the demo folder, on the current display or on a private Xvfb when there is none.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(realpath "${1:-$ROOT/build}")
RUNS=${2:-11}
cmake --build "$BUILD" --target karunia_probe bare_window_probe startup_bench >/dev/null

source "$ROOT/scripts/xvfb.sh"
trap stop_private_xvfb EXIT
if [ -z "${DISPLAY:-}" ]; then
    start_private_xvfb
fi
cd "$BUILD/demo"
"$BUILD/bench/startup_bench" "$RUNS" "$BUILD/bench/karunia_probe" "$BUILD/bench/bare_window_probe"
