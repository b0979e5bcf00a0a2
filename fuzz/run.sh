#!/usr/bin/env bash
# A bounded run of the fuzz targets over their seed corpus.
#   fuzz/run.sh [seconds] [bitmap|mp3|text_layers ...]     (60 s each, every target, unless told)
# The fuzz tree comes first:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKARUNIA_FUZZ=ON -DKARUNIA_TESTS=OFF
#   cmake --build build-fuzz
# New inputs go to build-fuzz/fuzz/found/<target>, crashing ones to build-fuzz/fuzz/crashes/.
# Replay one with: build-fuzz/fuzz/fuzz_<target> <file>
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${KARUNIA_FUZZ_BUILD:-$ROOT/build-fuzz}
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(bitmap mp3 text_layers)
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# No sound server and no display are needed: the targets decode only.
export QT_QPA_PLATFORM=offscreen

for target in "${targets[@]}"; do
    found=$BUILD/fuzz/found/$target
    crashes=$BUILD/fuzz/crashes
    mkdir -p "$found" "$crashes"
    echo "== fuzz_$target for ${seconds} s"
    # An input that takes longer than ten seconds counts as a hang.
    "$BUILD/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$crashes/$target-" "$found" "$BUILD/fuzz/corpus/$target"
done
