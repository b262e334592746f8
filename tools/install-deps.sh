#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Heartsum need; with `package`
# also those that build and check the Debian package, with `screenshot` those that drive the
# program for tools/take-screenshot.sh, with `web` those that build the web edition and run its
# browser tests, with `fuzz` clang and its fuzzing and sanitizer runtime for ./dev.sh fuzz, with
# `lint` those that check the code's form (clang-format and clang-tidy 14), with `windows` those
# that cross-build the Windows edition, test it under Wine and package it. Only missing packages
# are installed, so a second run costs a dpkg query and nothing more. Needs root, or sudo.
# Usage: tools/install-deps.sh [package | screenshot | web | fuzz | lint | windows]
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2
    xvfb xauth x11-utils
    desktop-file-utils appstream dpkg-dev file
    qt6-wayland weston xdotool
)
case ${1:-} in
package) packages+=(build-essential debhelper lintian) ;;
screenshot) packages+=(xdotool imagemagick) ;;
web)
    # A node from elsewhere (NodeSource) brings its own npm, which Debian's npm would conflict with.
    packages+=(emscripten nodejs chromium firefox-esr webkit2gtk-driver
        python3 python3-fonttools python3-brotli)
    command -v npm >/dev/null || packages+=(npm)
    ;;
fuzz) packages+=(clang libclang-rt-14-dev) ;;
lint) packages+=(git clang-format clang-tidy) ;;
windows)
    # locales: the CLI's comparison builds a Turkish locale of its own with localedef.
    packages+=(g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis wixl zip unzip xdotool
        xvfb locales)
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing Debian packages: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "install-deps.sh: run this as root, or install sudo, to install: ${missing[*]}" >&2
        exit 1
    fi
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
