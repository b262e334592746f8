#!/usr/bin/env bash
# Repaints Heartsum's pictures (IMAGE/*.JPG, assets/splash.jpg, assets/icons/*, web/pictures/*) from the
# generator in tools/artwork. The results are committed; the program's build never runs this.
# Running it twice gives byte-identical files.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source_dir="$root/tools/artwork"
build_dir="$source_dir/build"

needed_packages=(
    cmake g++ qt6-base-dev qt6-svg-dev libjpeg-turbo-progs
    fonts-dancingscript fonts-lato
)

install_missing_packages() {
    local missing=()
    for package in "${needed_packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

build_generator() {
    cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
    cmake --build "$build_dir" -j "$(nproc)" >/dev/null
}

# Baseline JPEG, quality 95, no chroma subsampling, no metadata beyond the JFIF header.
encode_jpeg() {
    cjpeg -quality 95 -sample 1x1 -optimize -dct int -outfile "$2" "$1"
}

publish() {
    local staging="$1" ppm target
    while IFS= read -r -d '' ppm; do
        target="$root/${ppm#"$staging"/}"
        target="${target%.ppm}"
        mkdir -p "$(dirname "$target")"
        encode_jpeg "$ppm" "$target"
        echo "wrote ${target#"$root"/}"
    done < <(find "$staging" -name '*.ppm' -print0 | sort -z)
    mkdir -p "$root/assets/icons"
    cp "$staging"/assets/icons/*.png "$root/assets/icons/"
    cp "$source_dir/svg/heartsum.svg" "$root/assets/icons/heartsum.svg"
    echo "wrote assets/icons/heartsum-*.png and heartsum.svg"
}

staging=""
cleanup() {
    if [[ -n "$staging" ]]; then rm -rf "$staging"; fi
}

main() {
    install_missing_packages
    build_generator
    staging="$(mktemp -d)"
    trap cleanup EXIT
    mkdir -m 700 "$staging/runtime"
    XDG_RUNTIME_DIR="$staging/runtime" QT_QPA_PLATFORM=offscreen \
        "$build_dir/heartsum-artwork" "$staging/out" "$source_dir/svg/heartsum.svg"
    publish "$staging/out"
}

main "$@"
