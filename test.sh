#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: the model and window tests, the
# real-window tests (each on a private Xvfb of its own), then the whole suite again under ASan
# and UBSan.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$ROOT/scripts/setup.sh"

install_missing_packages "${PACKAGES[@]}"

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
echo "== Fuzz targets, a few seconds each over their seeds (clang, libFuzzer)"
CC=clang CXX=clang++ build_tree "$ROOT/build-fuzz" -DKARUNIA_WERROR=ON -DKARUNIA_FUZZ=ON \
    -DKARUNIA_TESTS=OFF
(cd "$ROOT/build-fuzz" && ctest --output-on-failure -L fuzz)
