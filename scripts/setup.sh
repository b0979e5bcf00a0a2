# Shared set-up of the two commands: Debian packages, then configure and build.
# Sourced by play.sh and test.sh; expects ROOT to be the top of the checkout.

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev libxcb1-dev
    fonts-liberation fonts-dejavu-core
    libgtest-dev libgmock-dev
    xvfb xdotool x11-utils imagemagick
    libmpg123-dev libpulse-dev sox libsox-fmt-mp3 pulseaudio pulseaudio-utils mpg123
    desktop-file-utils appstream dpkg-dev file
    clang libclang-rt-dev
    openbox tint2 xfwm4 xfce4-panel kwin-x11 dbus-daemon dbus-bin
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
build_tree() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir"
}
