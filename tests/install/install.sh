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
check_that "outside /usr the launcher finds the program in bin/" \
    'grep -q "^program=\"\$here/../../bin/karunia\"$" "$LAUNCHER" && [ -x "$PREFIX/bin/karunia" ]'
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
check "its files are those installed, under /usr, the program in /usr/games" \
    "$(cd "$PREFIX" && find . -type f | sed 's|^\./bin/karunia$|./games/karunia|' | sort)" \
    "$(dpkg-deb -c "$DEB" | grep '^-' | sed -E 's|^.* \./usr/|./|' | sort)"
mkdir "$TMP/unpacked"
dpkg-deb -x "$DEB" "$TMP/unpacked"
PACKED="$TMP/unpacked/usr/share/applications/$ID.desktop"
check "its entry's Exec" "/usr/libexec/karunia/karunia-launcher" \
    "$(exec_program "$(entry_value "$PACKED" Exec)")"
check_that "its launcher finds the program in /usr/games and the demo folder under /usr" \
    'grep -q "^program=\"\$here/../../games/karunia\"$" "$TMP/unpacked/usr/libexec/karunia/karunia-launcher" &&
     grep -q "^demo=\$(readlink -f -- \"\$here/../../share/karunia\")$" "$TMP/unpacked/usr/libexec/karunia/karunia-launcher"'
check_that "it depends on libpulse, which the program opens itself" '[[ $depends == *libpulse0* ]]'
check_that "its manual page karunia(6) reads without a warning" \
    '[ -z "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$TMP/unpacked/usr/share/man/man6/karunia.6.gz" 2>&1 >/dev/null)" ]'
# lintian warns that it runs as root; its findings are the lines with a tag.
check "lintian --pedantic: no error and no warning" "" \
    "$(lintian --pedantic "$DEB" 2>/dev/null | grep -E '^[EW]: ' || true)"

echo "== the launcher's games folder, and what it says"
# The installed launcher in a prefix of its own beside stand-ins that print where and how they
# were started, so that every case shows where the games would play.
FAKE="$TMP/fake prefix"
mkdir -p "$FAKE/libexec/karunia" "$FAKE/bin" "$FAKE/share"
cp "$LAUNCHER" "$FAKE/libexec/karunia/"
cp -r "$FOLDER" "$FAKE/share/karunia"
printf '#!/bin/sh\necho "games in $(pwd)"\n' >"$FAKE/bin/karunia"
printf '#!/bin/sh\necho "pictures in $(pwd): $*"\n' >"$FAKE/libexec/karunia/karunia-pictures"
chmod +x "$FAKE/bin/karunia" "$FAKE/libexec/karunia/karunia-pictures"
FAKE_DEMO="$FAKE/share/karunia"
# Another start that wins the race: its whole folder appears while this one copies.
mkdir "$TMP/racing"
cat >"$TMP/racing/cp" <<'RACE'
#!/bin/sh
mkdir -p "$RACE_FOLDER" && /bin/cp "$RACE_DEMO"/* "$RACE_FOLDER"/
exec /bin/cp "$@"
RACE
chmod +x "$TMP/racing/cp"
T="$TMP/launches"
mkdir -p "$T/cwd" "$T/h5/.local/share" "$T/h6/.local/share"
touch "$T/h5/.local/share/karunia" "$T/plain file"
ln -s "$T/gone" "$T/h6/.local/share/karunia"
launch() { # description, expected standard error (a pattern), expected output, [--pictures], -- environment...
    local description=$1 said=$2 output=$3
    shift 3
    local argument=()
    if [ "$1" == --pictures ]; then
        argument=(--pictures)
        shift
    fi
    shift # --
    (cd "$T/cwd" && env -u HOME -u XDG_DATA_HOME "$@" "$FAKE/libexec/karunia/karunia-launcher" \
        "${argument[@]}" >"$TMP/out" 2>"$TMP/err") || true
    # shellcheck disable=SC2053 # the expected message is a pattern
    if [[ $(cat "$TMP/err") == $said ]] && [ "$(cat "$TMP/out")" == "$output" ]; then
        echo "ok   $description"
    else
        echo "FAIL $description: said '$(cat "$TMP/err")', expected '$said'; started '$(cat "$TMP/out")', expected '$output'"
        failures=$((failures + 1))
    fi
}
games() { echo "games in $1/.local/share/karunia"; }
demo_because() { echo "karunia: $1; playing in $FAKE_DEMO"; }
launch "a first start makes the folder and plays there, saying nothing" \
    "" "$(games "$T/h1")" -- HOME="$T/h1"
OWN="$T/h1/.local/share/karunia"
check_that "it copies the demo pictures and tunes into ~/.local/share/karunia" \
    'diff -r "$FAKE_DEMO" "$OWN" && [ -z "$(find "$OWN" -type l)" ]'
check_that "and leaves nothing else beside it" '[ "$(ls -A "$T/h1/.local/share")" == karunia ]'
rm "$OWN/утка.bmp"
echo "mine" >"$OWN/my tune.mp3"
launch "a later start plays there too" "" "$(games "$T/h1")" -- HOME="$T/h1"
check_that "and adds back nothing and keeps what the user put there" \
    '[ ! -e "$OWN/утка.bmp" ] && [ "$(cat "$OWN/my tune.mp3")" == mine ]'
launch "a relative XDG_DATA_HOME is passed over" "" "$(games "$T/h2")" -- HOME="$T/h2" XDG_DATA_HOME=data
launch "an absolute XDG_DATA_HOME holds the folder" "" "games in $T/xdg/karunia" -- \
    HOME="$T/h3" XDG_DATA_HOME="$T/xdg"
launch "no HOME: the demo folder, and why" \
    "$(demo_because "HOME is not set, so there is no games folder")" "games in $FAKE_DEMO" --
launch "a relative HOME is passed over like a relative XDG_DATA_HOME" \
    "$(demo_because "HOME (home) is not an absolute path, so there is no games folder")" \
    "games in $FAKE_DEMO" -- HOME=home
check_that "and nothing is made under the folder it was started in" '[ -z "$(ls -A "$T/cwd")" ]'
launch "the folder's path is a file" \
    "$(demo_because "$T/h5/.local/share/karunia is not a folder")" "games in $FAKE_DEMO" -- HOME="$T/h5"
launch "the folder's path is a dangling link" \
    "$(demo_because "$T/h6/.local/share/karunia is a link to $T/gone, which does not exist")" \
    "games in $FAKE_DEMO" -- HOME="$T/h6"
launch "a folder that cannot be made: the demo folder, and the reason" \
    "karunia: could not make $T/plain file/home/.local/share/karunia (mkdir: *Not a directory); playing in $FAKE_DEMO" \
    "games in $FAKE_DEMO" -- HOME="$T/plain file/home"
launch "the start that loses the race for the first folder plays in it, saying nothing" \
    "" "$(games "$T/h8")" -- HOME="$T/h8" PATH="$TMP/racing:$PATH" \
    RACE_FOLDER="$T/h8/.local/share/karunia" RACE_DEMO="$FAKE_DEMO"
check_that "and leaves no half folder beside it" '[ "$(ls -A "$T/h8/.local/share")" == karunia ]'
launch "--pictures starts the picture tool on the games folder" \
    "" "pictures in $T/h9/.local/share/karunia: $T/h9/.local/share/karunia $FAKE_DEMO" \
    --pictures -- HOME="$T/h9"
launch "--pictures without a games folder says so" \
    "karunia: HOME is not set, so there is no games folder; showing the pictures of $FAKE_DEMO" \
    "pictures in $FAKE_DEMO: $FAKE_DEMO $FAKE_DEMO" --pictures --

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

echo "== the entry's action: the picture tool"
action_exec=$(sed -n '/^\[Desktop Action pictures\]/,/^\[/ s/^Exec=//p' "$ENTRY")
check "the action starts the launcher with --pictures" "$LAUNCHER --pictures" \
    "$(exec_program "$action_exec") ${action_exec##* }"
"$LAUNCHER" --pictures >"$TMP/tool" 2>&1 &
TOOL=$!
tool_window=
for _ in $(seq 100); do
    tool_window=$(xdotool search --onlyvisible --name "Свои картинки для пятнашек" 2>/dev/null || true)
    [ -n "$tool_window" ] && break
    sleep 0.1
done
check_that "its window opens («Свои картинки для пятнашек»)" '[ -n "$tool_window" ]'
kill "$TOOL" 2>/dev/null || true
wait "$TOOL" 2>/dev/null || true
finish "install"
