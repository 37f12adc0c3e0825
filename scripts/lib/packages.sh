# shellcheck shell=bash disable=SC2034
# The Debian 12 packages that the scripts need, and how they get them.

build64_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest)
build32_packages=(cmake ninja-build g++-mingw-w64-i686-posix googletest)
wine_packages=(wine wine64 fonts-wine fonts-liberation)
desktop_packages=("${wine_packages[@]}" xvfb xauth pulseaudio pulseaudio-utils)
# For looking at windows and listening to sound.
capture_packages=(imagemagick sox xdotool)
wine32_packages=(wine32:i386)
guest_packages=(qemu-system-x86 busybox-static cpio kmod)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
    as_root apt-get -qq update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -qq install --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET [TARGET...]: configures and builds, from the project's root.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
