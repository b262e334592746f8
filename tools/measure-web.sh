#!/usr/bin/env bash
# Measures the web edition in Debian's Chromium, on 127.0.0.1: the size of the calculation's
# WebAssembly and JavaScript, raw and gzipped; the bytes of a first visit and of the offline copy;
# the main view on a slow link; text and target sizes on a phone; the time from navigation to the
# splash painted; the time in the page from GO to the report.
# Usage: tools/measure-web.sh [build folder, default build-web]   (RUNS=15 page loads)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-web}
tools/install-deps.sh web
tools/build-web.sh "$build"
if [[ ! web/tests/node_modules/.package-lock.json -nt web/tests/package-lock.json ]]; then
    (cd web/tests && npm ci --no-audit --no-fund)
fi
HEARTSUM_SITE=$(realpath "$build/site") node web/tests/measure.mjs
