#!/usr/bin/env bash
# The browser tests, as CTest runs them: builds the site into <build folder>/site, installs the
# pinned npm packages (npm ci) when they are missing or older than the lock file, and drives
# Debian's Chromium against the site and the given heartsum-cli.
# Usage: web/tests/run.sh <build folder for the site> <heartsum-cli>
#
# Exits 77 (CTest's "skipped") when emscripten, Chromium or npm is missing, unless
# HEARTSUM_REQUIRE_WEB_CHECK is set, as in CI.
set -euo pipefail

build=$1
cli=$2
tests_dir=$(cd "$(dirname "$0")" && pwd)
chromium=${HEARTSUM_CHROMIUM:-/usr/bin/chromium}

skip() {
    echo "skipped: $1"
    if [[ -n ${HEARTSUM_REQUIRE_WEB_CHECK:-} ]]; then
        exit 1
    fi
    exit 77
}

command -v emcmake >/dev/null || skip "emscripten is not installed (tools/install-deps.sh web)"
[[ -x $chromium ]] || skip "no Chromium at $chromium (tools/install-deps.sh web)"
command -v npm >/dev/null || skip "npm is not installed (tools/install-deps.sh web)"

"$tests_dir/../../tools/build-web.sh" "$build"

if [[ ! $tests_dir/node_modules/.package-lock.json -nt $tests_dir/package-lock.json ]]; then
    (cd "$tests_dir" && npm ci --no-audit --no-fund)
fi

export HEARTSUM_SITE=$build/site HEARTSUM_CLI=$cli HEARTSUM_CHROMIUM=$chromium
exec node --test "$tests_dir/browser.test.mjs"
