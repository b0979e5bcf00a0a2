#!/usr/bin/env bash
# The program as a desktop user gets it: cmake --install into a temporary prefix (not the one
# the tree was configured for), the desktop entry and the metainfo through their validators,
# the Debian package made by CPack, and the installed program started the way its desktop
# entry says, through the launcher that prepares the user's own games folder, on a private
# Xvfb, playing the puzzle with a picture the user put there. Everything it
# makes lies in a temporary folder; the build tree's install manifest, which cmake --install
# and cpack rewrite, is put back as it was.
# Arguments: the build tree, cmake, cpack, and the demo folder of the build.
set -euo pipefail
export LC_ALL=C.UTF-8
BUILD=$(realpath "$1")
CMAKE=$2
CPACK=$3
BUILT_DEMO=$(realpath "$4")
HERE=$(dirname "${BASH_SOURCE[0]}")

TMP=$(mktemp -d)
# A space in the prefix, as in many home folders: the entry must quote its Exec.
PREFIX="$TMP/install prefix"
MANIFEST="$BUILD/install_manifest.txt"
[ -e "$MANIFEST" ] && cp -p "$MANIFEST" "$TMP/manifest"
cleanup_more() {
    if [ -e "$TMP/manifest" ]; then cp -p "$TMP/manifest" "$MANIFEST"; else rm -f "$MANIFEST"; fi
    rm -rf "$TMP"
}
trap cleanup_more EXIT

quietly() { # command...: its output shown only when it fails
    "$@" >"$TMP/output" 2>&1 || { cat "$TMP/output"; return 1; }
}

# Given relative, as cmake --install allows: the entry must still name absolute places.
(cd "$TMP" && quietly "$CMAKE" --install "$BUILD" --prefix "$(basename "$PREFIX")")

# The value of a key of a desktop entry, with the string escapes undone.
entry_value() { # entry file, key
    sed -n "s/^$2=//p" "$1" | head -n 1 | sed 's/\\s/ /g; s/\\\\/\\/g'
}
# The command an Exec value starts: its first argument, unquoted (ours has no others).
exec_program() { # Exec value
    if [[ $1 == \"* ]]; then
        sed -E 's/^"(([^"\\]|\\.)*)".*/\1/; s/\\(.)/\1/g' <<<"$1"
    else
        echo "${1%% *}"
    fi
}

ENTRIES=("$PREFIX"/share/applications/*.desktop)
ENTRY=${ENTRIES[0]}
if [ ${#ENTRIES[@]} -ne 1 ] || [ ! -f "$ENTRY" ]; then
    echo "FAIL one desktop entry is installed: ${ENTRIES[*]}"
    exit 1
fi
ID=$(basename "$ENTRY" .desktop)
LAUNCHER=$(exec_program "$(entry_value "$ENTRY" Exec)")
FOLDER="$PREFIX/share/karunia"
if [ ! -x "$LAUNCHER" ] || [ ! -d "$FOLDER" ]; then
    echo "FAIL the entry names an installed launcher: Exec '$LAUNCHER', demo folder '$FOLDER'"
    exit 1
fi

# The real-window helpers, on the launcher the entry names; it picks the folder itself.
source "$HERE/../realwindow/lib.sh" "$LAUNCHER" "$FOLDER"

echo "== installed into a prefix of its own"
check "Exec names the installed launcher" "$PREFIX/libexec/karunia/karunia-launcher" "$LAUNCHER"
check "the entry names no working folder: the launcher chooses it" "" \
    "$(entry_value "$ENTRY" Path)"
check_that "the demo folder holds the built pictures and tunes" \
    'diff -r "$BUILT_DEMO" "$FOLDER" && [ -n "$(ls "$FOLDER")" ]'
ICON="$PREFIX/share/icons/hicolor/scalable/apps/$(entry_value "$ENTRY" Icon).svg"
check_that "the entry's icon is an installed SVG" 'grep -q "<svg" "$ICON"'
METAINFO="$PREFIX/share/metainfo/$ID.metainfo.xml"
check_that "the metainfo launches the entry" 'grep -q ">$ID.desktop</launchable>" "$METAINFO"'

echo "== validators"
check "desktop-file-validate finds nothing" "" "$(desktop-file-validate "$ENTRY" 2>&1)"
notes() { # appstreamcli's errors, warnings and infos (not its pedantic notes), and its status
    local status=0
    appstreamcli "$@" >"$TMP/notes" 2>&1 || status=$?
    grep -E '^ *[EWI]:' "$TMP/notes" || true
    echo "status $status"
}
check "appstreamcli validate: no errors, warnings or infos" "status 0" \
    "$(notes validate --no-net "$METAINFO")"
check "appstreamcli validate-tree: no errors, warnings or infos" "status 0" \
    "$(notes validate-tree --no-net "$PREFIX")"

echo "== the Debian package"
quietly "$CPACK" -G DEB --config "$BUILD/CPackConfig.cmake" -B "$TMP/packages"
PACKAGES=("$TMP"/packages/karunia_*.deb)
DEB=${PACKAGES[0]}
check_that "cpack makes one karunia_*.deb" '[ ${#PACKAGES[@]} -eq 1 ] && [ -f "$DEB" ]'
depends=$(dpkg-deb -f "$DEB" Depends)
check_that "it depends on the Qt libraries ($depends)" '[[ $depends == *libqt6widgets6* ]]'
check_that "it depends on libmpg123" '[[ $depends == *libmpg123-0* ]]'
check "its files are those installed, under /usr" \
    "$(cd "$PREFIX" && find . -type f | sort)" \
    "$(dpkg-deb -c "$DEB" | grep '^-' | sed -E 's|^.* \./usr/|./|' | sort)"
mkdir "$TMP/unpacked"
dpkg-deb -x "$DEB" "$TMP/unpacked"
PACKED="$TMP/unpacked/usr/share/applications/$ID.desktop"
check "its entry's Exec" "/usr/libexec/karunia/karunia-launcher" \
    "$(exec_program "$(entry_value "$PACKED" Exec)")"
check_that "its launcher finds the program and the demo folder under /usr" \
    'grep -q "^program=\"\$here/../../bin/karunia\"$" "$TMP/unpacked/usr/libexec/karunia/karunia-launcher" &&
     grep -q "^demo=\"\$here/../../share/karunia\"$" "$TMP/unpacked/usr/libexec/karunia/karunia-launcher"'

echo "== the launcher's games folder"
# Without a display the program itself ends at once; the launcher has done its part by then.
launch_without_display() { # environment assignments...
    (env -u DISPLAY -u XDG_DATA_HOME "$@" "$LAUNCHER" >"$TMP/launched" 2>&1) 2>/dev/null || true
}
mkdir "$TMP/home"
launch_without_display HOME="$TMP/home"
OWN="$TMP/home/.local/share/karunia"
check_that "the first start copies the demo pictures and tunes into ~/.local/share/karunia" \
    'diff -r "$FOLDER" "$OWN" && [ -z "$(find "$OWN" -type l)" ]'
check_that "and leaves nothing else beside it" '[ "$(ls -A "$TMP/home/.local/share")" == karunia ]'
rm "$OWN/утка.bmp"
echo "mine" >"$OWN/my tune.mp3"
launch_without_display HOME="$TMP/home"
check_that "a later start adds back nothing and keeps what the user put there" \
    '[ ! -e "$OWN/утка.bmp" ] && [ "$(cat "$OWN/my tune.mp3")" == mine ]'
(cd "$TMP" && launch_without_display HOME="$TMP/fresh" XDG_DATA_HOME=data)
check_that "a relative XDG_DATA_HOME is passed over for ~/.local/share" \
    '[ ! -e "$TMP/data" ] && [ -f "$TMP/fresh/.local/share/karunia/утка.bmp" ]'
touch "$TMP/plain file"
launch_without_display HOME="$TMP/plain file/home"
check_that "a folder that cannot be made leaves the games in the demo folder" \
    'grep -qF "could not make $TMP/plain file/home/.local/share/karunia; playing in " "$TMP/launched"'

echo "== started from the entry"
# The user's own folder, with a picture of their own under the first radio button's name.
DATA="$TMP/data home"
export XDG_DATA_HOME="$DATA"
mkdir -p "$DATA/karunia"
cp "$FOLDER/тигр.bmp" "$DATA/karunia/утка.bmp"
source "$HERE/../realwindow/board.sh"
board_picture "$DATA/karunia/утка.bmp" # what the first radio button loads

start_karunia
open_menu
click 543 349 # the puzzle picture
expect_windows "the puzzle window opens" "С О Б Е Р И" "1 1 1028 729"
click $((X0 + 488 + 6)) $((Y0 + 16 + 12)) # RadioButton1
cells_until '[ -n "$(empty_cell)" ]'
empty=$(empty_cell)
check_that "choosing the picture deals a board" '[ -n "$empty" ]'
if [ -n "$empty" ]; then
    if [ $((empty % 4)) -gt 0 ]; then next=$((empty - 1)); else next=$((empty + 1)); fi
    tile=${CELLS[$next]}
    check_that "the tile beside the empty cell is a piece of the user's picture" \
        'is_piece "$tile"'
    click $((X0 + (next % 4) * TW + TW / 2)) $((Y0 + (next / 4) * TH + TH / 2))
    cells_until '[ "${CELLS[$next]}" == "$EMPTY" ]'
    check "the pressed cell becomes empty" "$EMPTY" "${CELLS[$next]}"
    check "its tile moves into the empty cell" "$tile" "${CELLS[$empty]}"
fi
click 853 653 # the puzzle's exit picture
expect_windows "its exit picture closes the puzzle" "С О Б Е Р И" ""
click 883 669 # the menu's exit picture
end_with_end_picture
finish "install"
