#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Heartsum need; with `package`
# also those that build and check the Debian package and run its own tests in a throw-away
# testbed (tools/run-package-tests.sh), for which the user gets subordinate ids, with `screenshot` those that drive the
# program for tools/take-screenshot.sh, with `web` those that build the web edition and run its
# browser tests, with `fuzz` clang and its fuzzing and sanitizer runtime for ./dev.sh fuzz, with
# `lint` those that check the code's form (clang-format and clang-tidy 14), with `windows` those
# that cross-build the Windows edition, test it under Wine and package it. Only missing packages
# are installed, so a second run costs a dpkg query and nothing more. Needs root, or sudo.
# Usage: tools/install-deps.sh [package | screenshot | web | fuzz | lint | windows]
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    python3 unicode-data
    qt6-base-dev qt6-base-dev-tools libgl-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2
    xvfb xauth x11-utils
    desktop-file-utils appstream dpkg-dev file
    qt6-wayland weston xdotool
)
case ${1:-} in
package) packages+=(build-essential debhelper lintian autopkgtest mmdebstrap uidmap) ;;
screenshot) packages+=(xdotool imagemagick) ;;
web)
    # A node from elsewhere (NodeSource) brings its own npm, which Debian's npm would conflict with.
    packages+=(emscripten nodejs chromium firefox-esr webkit2gtk-driver
        python3 python3-fonttools python3-brotli)
    packages+=(fonts-lato fonts-dancingscript) # the artwork's typefaces, cut for the page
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

# The testbed of the package's tests maps its users onto subordinate ids of the user who runs
# them (autopkgtest's unshare back end). Debian gives them to users it creates, but not to root.
# The range given is the next free one, so it overlaps no one else's.
subordinate_ids_missing() {
    local user=${SUDO_USER:-$(id -un)}
    [[ ${1:-} == package ]] && ! { grep -qs "^$user:" /etc/subuid && grep -qs "^$user:" /etc/subgid; }
}

give_subordinate_ids() {
    local user=${SUDO_USER:-$(id -un)}
    local start
    start=$(cat /etc/subuid /etc/subgid 2>/dev/null |
        awk -F: 'BEGIN { next_free = 100000 } $2 + $3 > next_free { next_free = $2 + $3 }
                 END { print next_free }')
    echo "Giving $user the subordinate user and group ids $start-$((start + 65535))"
    "${sudo_cmd[@]}" usermod --add-subuids "$start-$((start + 65535))" \
        --add-subgids "$start-$((start + 65535))" "$user"
}

[[ ${#missing[@]} -eq 0 ]] && ! subordinate_ids_missing "${1:-}" && exit 0

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "install-deps.sh: run this as root, or install sudo, to install: ${missing[*]}" >&2
        exit 1
    fi
    sudo_cmd=(sudo)
fi
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing Debian packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if subordinate_ids_missing "${1:-}"; then
    give_subordinate_ids
fi
