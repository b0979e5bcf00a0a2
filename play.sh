#!/usr/bin/env bash
# Sets up what building and playing need, builds, and starts the games in the demo folder.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$ROOT/scripts/setup.sh"

install_missing_packages "${PLAY_PACKAGES[@]}"
# Its own options, whatever ./test.sh left in build/ (warnings as errors, the tests).
build_tree "$ROOT/build" -DKARUNIA_TESTS=OFF -DKARUNIA_WERROR=OFF -DKARUNIA_SANITIZE=OFF -DKARUNIA_FUZZ=OFF
cd "$ROOT/build/demo"
exec "$ROOT/build/app/karunia"
