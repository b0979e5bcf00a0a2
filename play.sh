#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the games in the demo folder.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$ROOT/scripts/setup.sh"

install_missing_packages "${PACKAGES[@]}"
build_tree "$ROOT/build" -DKARUNIA_TESTS=OFF
cd "$ROOT/build/demo"
exec "$ROOT/build/app/karunia"
