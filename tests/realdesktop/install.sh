#!/usr/bin/env bash
# Installs the build into the prefix the real-desktop scripts play from. cmake --install rewrites
# the build tree's install manifest, so it is put back as it was.
# Arguments: the build tree, cmake, the prefix.
set -euo pipefail
BUILD=$1
CMAKE=$2
PREFIX=$3
MANIFEST="$BUILD/install_manifest.txt"
SAVED=$(mktemp)
trap 'rm -f "$SAVED"' EXIT
had_manifest=false
if [ -e "$MANIFEST" ]; then
    cp -p "$MANIFEST" "$SAVED"
    had_manifest=true
fi
rm -rf "$PREFIX"
"$CMAKE" --install "$BUILD" --prefix "$PREFIX" >/dev/null
if $had_manifest; then cp -p "$SAVED" "$MANIFEST"; else rm -f "$MANIFEST"; fi
