#!/usr/bin/env bash
# Heartsum from a fresh Debian 12 machine to a running program: installs the Debian packages
# that are missing (as root, or through sudo), configures and builds incrementally, then does
# what was asked. Needs nothing beyond bash, apt and dpkg to start with.
#
#   ./dev.sh build     build only
#   ./dev.sh run       build and start Heartsum
#   ./dev.sh test      build and run every test (widgets on Qt's offscreen platform)
#   ./dev.sh test-quick  build and run the quick tests: no browser, compositor or package
#   ./dev.sh bench     build and run the benchmarks
#   ./dev.sh package   build the Debian package into build-deb/
#   ./dev.sh lint      check the formatting and run the clang-tidy checks (over the dev build)
#   ./dev.sh web       build the web edition into build-web/site/ and serve it on 127.0.0.1
#   ./dev.sh fuzz      fuzz heartsum-cli's batch for FUZZ_SECONDS (default 600) in build-fuzz/
#   ./dev.sh windows   cross-build the Windows edition and its packages into build-windows/
#
# PRESET picks one of the builds of CMakePresets.json: dev (the default, in build/), sanitize or
# release (in build-sanitize/, build-release/); fuzz has a preset of its own. The presets say
# everything about a build, its folder included; JOBS sets the number of parallel jobs; PORT
# (default 8000) the web edition's port. These builds treat warnings as errors.
set -euo pipefail
cd "$(dirname "$0")"

preset=${PRESET:-dev}
if [[ $preset == dev ]]; then build_dir=build; else build_dir=build-$preset; fi
jobs=${JOBS:-$(nproc)}
package_dir=build-deb
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs

# Configuring again is cheap, and keeps what was added to the cache by hand (a compiler
# launcher, say).
build() {
    tools/install-deps.sh
    cmake --preset "$preset"
    cmake --build --preset "$preset"
}

# Configure, build and test, as the preset's workflow says.
run_workflow() {
    tools/install-deps.sh
    cmake --workflow --preset "$1"
}

# Every tracked C++ file as .clang-format lays it out, then the .clang-tidy checks over the
# program's and the tests' sources.
lint() {
    tools/install-deps.sh lint
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
    build
    run-clang-tidy -p "$build_dir" -j "$jobs" -quiet "$PWD/(core|platform|ui|app|tests)/"
}

run_benchmarks() {
    "$build_dir/tests/benchmarks/calculation_benchmark"
    "$build_dir/tests/benchmarks/upper_case_benchmark"
    QT_QPA_PLATFORM=offscreen "$build_dir/tests/benchmarks/hover_benchmark"
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$build_dir/tests/benchmarks/hover_benchmark"
}

# dpkg-buildpackage builds inside the source folder and leaves the package beside it, so it
# works on a copy of the sources in build-deb/heartsum/; the packages land in build-deb/.
make_package() {
    tools/install-deps.sh package
    rm -rf "$package_dir"
    mkdir -p "$package_dir/heartsum"
    tar --exclude=./.git --exclude=./build --exclude='./build-*' --exclude='./obj-*' \
        --exclude=./web/tests/node_modules \
        --exclude=./tools/artwork/build -cf - . | tar -xf - -C "$package_dir/heartsum"
    (
        cd "$package_dir/heartsum"
        DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -b -us -uc
    )
    rm -rf "$package_dir/heartsum"
    echo "Debian package:" "$package_dir"/heartsum_*.deb
}

# A clang build of its own, under the sanitizers; stops with an error at the first finding, and
# leaves the input that found it in build-fuzz/. New inputs go to build-fuzz/corpus/, the seeds
# in tests/fuzz/corpus/ are only read.
fuzz() {
    tools/install-deps.sh fuzz
    if [[ ! -f build-fuzz/CMakeCache.txt ]]; then
        cmake --preset fuzz
    fi
    cmake --build --preset fuzz -j "$jobs"
    mkdir -p build-fuzz/corpus
    build-fuzz/tests/fuzz/batch_fuzzer -max_total_time="${FUZZ_SECONDS:-600}" -max_len=4096 \
        -print_final_stats=1 -artifact_prefix=build-fuzz/ build-fuzz/corpus tests/fuzz/corpus
}

# The Windows edition: heartsum.exe, heartsum-cli.exe and the zip, NSIS and MSI packages, all
# landing in build-windows/ (the programs in bin/, the packages in packages/).
windows() {
    tools/install-deps.sh windows
    cmake --preset windows
    cmake --build --preset windows
    ls -l build-windows/bin/*.exe build-windows/packages/*
}

# Each step on its own line: errexit does not reach into a function called as part of `&&`.
case ${1:-} in
build) build ;;
run)
    build
    exec "$build_dir/app/heartsum"
    ;;
test)
    tools/install-deps.sh web # the browser tests are among every test
    tools/install-deps.sh windows # so are the Windows edition's, under Wine
    run_workflow "$preset"
    ;;
test-quick) run_workflow quick ;;
bench)
    build
    run_benchmarks
    ;;
package) make_package ;;
lint) lint ;;
web)
    tools/install-deps.sh web
    JOBS=$jobs tools/build-web.sh build-web
    exec node web/serve.mjs build-web/site "${PORT:-8000}"
    ;;
fuzz) fuzz ;;
windows) windows ;;
*)
    echo "usage: $0 build | run | test | test-quick | bench | package | lint | web | fuzz | windows" >&2
    exit 2
    ;;
esac
