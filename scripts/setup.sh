# Shared set-up of the two commands: Debian packages, then configure and build.
# Sourced by play.sh and test.sh; expects ROOT to be the top of the checkout.

# What building and playing need: play.sh installs these.
PLAY_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev libxcb1-dev
    fonts-liberation fonts-dejavu-core
    libmpg123-dev libpulse-dev libfontconfig-dev sox libsox-fmt-mp3
)

# What only the tests need beside them: test.sh installs these too. GoogleTest; make, for the
# build with CMake's default generator; real windows; the private sound server and mpg123 (for
# the playing benchmark); the install test's validators, packaging, lintian and man; the fuzz
# targets' compiler and the style checkers; the real desktops' window managers, panels and
# session bus.
TEST_PACKAGES=(
    libgtest-dev libgmock-dev
    make
    xvfb xdotool x11-utils imagemagick
    pulseaudio pulseaudio-utils mpg123
    desktop-file-utils appstream dpkg-dev file lintian man-db
    clang libclang-rt-dev clang-format clang-tidy
    openbox tint2 xfwm4 xfce4-panel kwin-x11 mutter wmctrl dbus-daemon dbus-bin
)

install_missing_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
}

# build_tree DIR [cmake options...]
# Configures with Ninja, or with whatever generator an earlier configure of DIR chose, and
# builds. The options given are forced over what DIR's cache holds.
build_tree() {
    local dir=$1
    shift
    local generator=(-G Ninja)
    if [ -f "$dir/CMakeCache.txt" ]; then
        generator=()
    fi
    cmake -S "$ROOT" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
