#!/usr/bin/env bash
# Prints the start-up figures of the program beside those of a bare Qt window, both in the demo
# folder: once with the title's letters remembered from an earlier run, as every start but the
# first has them, and once with nothing remembered, as the first start after installing; then
# those of the program in a folder of 20 000 MP3 files beside the demo folder's, then each other
# window's first showing (from the call that shows it to its first paint
# handled) beside a bare Qt window's of the same size and place, shown next in the same run,
# each 100 ms after the window before it hid:
#   bash bench/startup.sh [BUILD_DIR] [RUNS]
# Runs on the current display, or on a private Xvfb when there is none. A probe run by hand with
# KARUNIA_PROBE_SMAPS=FILE also copies its /proc/self/smaps to FILE at that moment.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(realpath "${1:-$ROOT/build}")
RUNS=${2:-11}
cmake --build "$BUILD" --target karunia_probe bare_window_probe startup_bench >/dev/null

WORK=$(mktemp -d)
source "$ROOT/scripts/xvfb.sh"
cleanup() {
    stop_private_xvfb
    rm -rf "$WORK"
}
trap cleanup EXIT
# Qt wants a private runtime folder, and says so on every start without one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
if [ -z "${DISPLAY:-}" ]; then
    start_private_xvfb
fi

# 20 000 names as a large collection has them: both letter cases, Russian and Latin, some in
# cp1251; a listing never opens them, so they may be empty.
export LC_ALL=C.UTF-8
mkdir "$WORK/large"
(
    cd "$WORK/large"
    for i in $(seq -w 1 5000); do
        printf '%s\n' "Песня $i.mp3" "track $i.MP3" "Трек_$i.Mp3" $'\xcf\xe5\xf1\xed\xff'" $i.mp3"
    done | xargs -d '\n' touch
)

PROBE="$BUILD/bench/karunia_probe"
BARE="$BUILD/bench/bare_window_probe"
# What the program remembers between runs, in a cache of the benchmark's own; one whole run (the
# plain probe ends at the first paint, before the letters are remembered) fills it.
export XDG_CACHE_HOME="$WORK/cache"
(cd "$BUILD/demo" && "$PROBE" windows >/dev/null)
[ -s "$XDG_CACHE_HOME/karunia/text-layers" ] || { echo "startup: nothing was remembered" >&2; exit 1; }
"$BUILD/bench/startup_bench" "$RUNS" "karunia, demo folder" "$BUILD/demo" "$PROBE" \
    "bare Qt window" "$BUILD/demo" "$BARE"
echo
# A cache below a plain file cannot be made: every run is a first one.
touch "$WORK/no-folder"
XDG_CACHE_HOME="$WORK/no-folder/cache" "$BUILD/bench/startup_bench" "$RUNS" \
    "karunia, nothing remembered" "$BUILD/demo" "$PROBE" "bare Qt window" "$BUILD/demo" "$BARE"
echo
"$BUILD/bench/startup_bench" "$RUNS" "karunia, 20 000 MP3 files" "$WORK/large" "$PROBE" \
    "karunia, demo folder" "$BUILD/demo" "$PROBE"

echo
# Each window is shown for the first time once a run: one run of the probe gives one figure each.
for _ in $(seq "$RUNS"); do
    (cd "$BUILD/demo" && "$PROBE" windows) || { echo "startup: the windows' probe failed" >&2; exit 1; }
done | awk -v runs="$RUNS" '
    function median(list, n,    i, j, t, v) {
        n = split(list, v, " ")
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return v[int((n + 1) / 2)]
    }
    !($1 in ours) { order[++count] = $1 }
    { ours[$1] = ours[$1] " " $2; bare[$1] = bare[$1] " " $3 }
    END {
        printf "first showing, median of %2d runs   window    bare window   ratio\n", runs
        for (i = 1; i <= count; i++) {
            w = order[i]; a = median(ours[w]); b = median(bare[w])
            printf "%-34s %6.1f ms   %6.1f ms   %5.2f x\n", w, a, b, a / b
        }
    }'
