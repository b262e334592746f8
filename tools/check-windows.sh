#!/usr/bin/env bash
# The Windows edition's whole check, as one test of the main build: builds build-windows/ (the
# `windows` preset: MinGW-w64, the packages) and runs its tests under Wine, heartsum-cli.exe
# compared with the given Linux heartsum-cli.
#   tools/check-windows.sh [LINUX_CLI]
# Ends with 77 (skipped), saying what is missing, where the tools are not installed
# (tools/install-deps.sh windows), except with HEARTSUM_REQUIRE_WINDOWS_CHECK=1, as in CI.
set -euo pipefail
linux_cli=$(realpath -m "${1:-build/app/cli/heartsum-cli}")
# shellcheck source=tools/lib.sh
source "$(dirname "$0")/lib.sh"
cd "$heartsum_source_dir"

missing=()
for tool in x86_64-w64-mingw32-g++-posix wine wineboot wineserver makensis wixl zip unzip Xvfb xdotool \
    localedef; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[[ -x /usr/lib/wine/wine64 ]] || missing+=(wine64)
[[ -f /usr/src/googletest/CMakeLists.txt ]] || missing+=(googletest)
[[ -f /usr/share/i18n/locales/tr_TR ]] || missing+=(locales)
if ((${#missing[@]} > 0)); then
    skip_unless_required "the Windows edition needs ${missing[*]} (tools/install-deps.sh windows)" \
        HEARTSUM_REQUIRE_WINDOWS_CHECK
fi

jobs=${JOBS:-2}
cmake --preset windows -DHEARTSUM_LINUX_CLI="$linux_cli" >/dev/null
cmake --build --preset windows -j "$jobs"
# One test at a time: they share one Wine server and one display, and with window tests beside
# it a silent NSIS install was seen not to return within 300 s (alone it takes 8 s). Serial, the
# whole run costs about a minute more.
ctest --preset windows -j 1
