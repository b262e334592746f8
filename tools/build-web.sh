#!/usr/bin/env bash
# Builds the web edition into <build folder>/site: core/ compiled to WebAssembly with Debian's
# emscripten, and the static site around it. Configures the folder on first use; warnings are
# errors, as in the project's other builds.
# Usage: tools/build-web.sh [build folder, default build-web]
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-web}

# Debian keeps emscripten's JavaScript modules in /usr/share/nodejs, where a node that is not
# Debian's own does not look.
if [[ -d /usr/share/nodejs ]]; then
    export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
fi

if [[ ! -f $build/CMakeCache.txt ]]; then
    emcmake cmake -S "$source_dir/web" -B "$build" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
fi
cmake --build "$build" -j "${JOBS:-$(nproc)}"
