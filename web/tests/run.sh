#!/usr/bin/env bash
# The web edition's checks, as CTest runs them, one engine (or the server) per run:
#   server    serve.mjs against a small site of its own (node only)
#   chromium  the browser checks (browser.test.mjs, headers.test.mjs) in Debian's Chromium (DevTools)
#   firefox   the same checks in Debian's Firefox ESR (WebDriver BiDi)
#   webkit    the short flow in WebKitGTK through WebKitWebDriver, on a private Xvfb
# The browser runs build the site into <build folder>/site and install the pinned npm packages
# (npm ci) when they are missing or older than the lock file, one run at a time (flock), so that
# engines started together share one build.
# Usage: web/tests/run.sh server|chromium|firefox|webkit <build folder for the site> [heartsum-cli]
#
# Exits 77 (CTest's "skipped") when what the run needs is missing, unless
# HEARTSUM_REQUIRE_WEB_CHECK is set, as in CI.
set -euo pipefail

check=$1
build=$2
cli=${3:-}
tests_dir=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/lib.sh
source "$tests_dir/../../tools/lib.sh"
source_dir=$heartsum_source_dir

skip() {
    skip_unless_required "$1" HEARTSUM_REQUIRE_WEB_CHECK
}

command -v node >/dev/null || skip "node is not installed (tools/install-deps.sh web)"
if [[ $check == server ]]; then
    exec node --test "$tests_dir/serve.test.mjs"
fi

case $check in
chromium) browser=${HEARTSUM_CHROMIUM:-/usr/bin/chromium} ;;
firefox) browser=${HEARTSUM_FIREFOX:-/usr/bin/firefox-esr} ;;
webkit) browser=${HEARTSUM_WEBKIT_DRIVER:-/usr/bin/WebKitWebDriver} ;;
*)
    echo "usage: $0 server|chromium|firefox|webkit <build folder> [heartsum-cli]" >&2
    exit 2
    ;;
esac
command -v emcmake >/dev/null || skip "emscripten is not installed (tools/install-deps.sh web)"
[[ -x $browser ]] || skip "no $check at $browser (tools/install-deps.sh web)"
command -v npm >/dev/null || skip "npm is not installed (tools/install-deps.sh web)"
if [[ $check == webkit ]]; then
    command -v Xvfb >/dev/null || skip "Xvfb is not installed (tools/install-deps.sh)"
fi

mkdir -p "$build"
(
    flock 9
    "$source_dir/tools/build-web.sh" "$build"
    if [[ ! $tests_dir/node_modules/.package-lock.json -nt $tests_dir/package-lock.json ]]; then
        (cd "$tests_dir" && npm ci --no-audit --no-fund)
    fi
) 9>"$build/.build.lock"

export HEARTSUM_SITE=$build/site HEARTSUM_CLI=$cli
if [[ $check == webkit ]]; then
    export HEARTSUM_WEBKIT_DRIVER=$browser
    # shellcheck source=../../tools/virtual-display.sh
    source "$source_dir/tools/virtual-display.sh"
    start_virtual_display 1024x768x24
    node --test "$tests_dir/webkit.test.mjs" # not exec: the display stops when this script ends
    exit
fi
export HEARTSUM_BROWSER=$check
# One file after the other: each launches its own browser.
exec node --test --test-concurrency=1 "$tests_dir/browser.test.mjs" "$tests_dir/headers.test.mjs"
