#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: the model, window, random-play,
# real-window (each on a private Xvfb of its own) and install tests; the model tests again in a
# build made with CMake's default generator (Unix Makefiles); the whole suite again under ASan
# and UBSan; last, a short run of each fuzz target. Each pass forces the options it needs,
# whatever an earlier command left in its build folder, and fails when it finds no test.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$ROOT/scripts/setup.sh"

install_missing_packages "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# GoogleTest programs run their tests in a shuffled order; the seed replays one.
seed=${KARUNIA_TEST_SEED:-$((RANDOM % 99999 + 1))}
export GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$seed
echo "GoogleTest order seed $seed (KARUNIA_TEST_SEED=$seed ./test.sh runs the same order)"

jobs=$(nproc)
run_tests() { # build folder, ctest options...
    local dir=$1
    shift
    (cd "$dir" && ctest --output-on-failure --no-tests=error -j "$jobs" "$@")
}
# The committed .clang-format and .clang-tidy over the tree's own sources; any finding fails.
check_style() { # build folder with compile_commands.json
    (cd "$ROOT" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror)
    local log
    log=$(mktemp)
    if ! run-clang-tidy -quiet -p "$1" -j "$jobs" \
        "^$ROOT/(app|assets|base|bench|catch|fuzz|pictures|player|puzzle|sound|tangram|tests|toolkit)/" \
        >"$log" 2>&1; then
        grep -E "(warning|error):" "$log" || cat "$log"
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}
suite_options=(-DKARUNIA_TESTS=ON -DKARUNIA_WERROR=ON -DKARUNIA_FUZZ=OFF)

echo "== Tests"
build_tree "$ROOT/build" "${suite_options[@]}" -DKARUNIA_SANITIZE=OFF
run_tests "$ROOT/build"
echo "== Style: clang-format and clang-tidy over every source"
check_style "$ROOT/build"
echo "== Model tests, built with the Unix Makefiles generator and the default build type"
cmake -S "$ROOT" -B "$ROOT/build-make" -G "Unix Makefiles" -UCMAKE_BUILD_TYPE \
    "${suite_options[@]}" -DKARUNIA_SANITIZE=OFF >/dev/null
cmake --build "$ROOT/build-make" --parallel "$jobs" >/dev/null
run_tests "$ROOT/build-make" -L model
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
build_tree "$ROOT/build-sanitize" "${suite_options[@]}" -DKARUNIA_SANITIZE=ON
run_tests "$ROOT/build-sanitize"
echo "== Fuzz targets, a few seconds each over their seeds (clang, libFuzzer)"
CC=clang CXX=clang++ build_tree "$ROOT/build-fuzz" -DKARUNIA_WERROR=ON -DKARUNIA_FUZZ=ON \
    -DKARUNIA_TESTS=OFF -DKARUNIA_SANITIZE=OFF
run_tests "$ROOT/build-fuzz" -L fuzz
