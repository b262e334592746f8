#!/usr/bin/env bash
# Checks the built Debian package: lintian reports no error and no warning, the program carries
# Debian's hardening (PIE, stack protector, fortified functions, full RELRO with BIND_NOW), and
# the library dependencies were found. Run by CTest after ./dev.sh package.
# Usage: check_package.sh <folder holding the .deb> <version>
#
# Exits 77 (CTest's "skipped") when lintian is missing or no package has been built, unless
# HEARTSUM_REQUIRE_PACKAGE_CHECK is set, as in CI.
set -euo pipefail

folder=$1
version=$2

skip() {
    echo "skipped: $1"
    if [[ -n ${HEARTSUM_REQUIRE_PACKAGE_CHECK:-} ]]; then
        exit 1
    fi
    exit 77
}

command -v lintian >/dev/null || skip "lintian is not installed (tools/install-deps.sh package)"
debs=("$folder"/heartsum_"$version"_*.deb)
[[ -f ${debs[0]} ]] || skip "no heartsum_${version}_*.deb in $folder (make it with ./dev.sh package)"
[[ ${#debs[@]} -eq 1 ]] || { echo "more than one package: ${debs[*]}"; exit 1; }
deb=${debs[0]}

failures=()

# Lintian: error and warning tags fail; the others are shown.
if ! lintian --display-info --fail-on error,warning "$deb"; then
    failures+=("lintian reports an error or a warning")
fi

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
program=$contents/usr/lib/heartsum/heartsum
header=$(readelf --file-header --wide "$program")
dynamic=$(readelf --dynamic --wide "$program")
segments=$(readelf --program-headers --wide "$program")
symbols=$(readelf --dyn-syms --wide "$program")

require() { # description, text, extended regular expression
    grep -Eq "$3" <<<"$2" || failures+=("$1")
}
require "not a position-independent executable" "$header" 'Type:[[:space:]]+DYN'
require "not a position-independent executable" "$dynamic" 'FLAGS_1.*PIE'
require "no read-only relocations (RELRO)" "$segments" 'GNU_RELRO'
require "no immediate binding (BIND_NOW)" "$dynamic" '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW'
require "no stack protector" "$symbols" '__stack_chk_fail'
require "no fortified functions (_FORTIFY_SOURCE)" "$symbols" '__[a-z0-9_]+_chk(@|$| )'

depends=$(dpkg-deb --field "$deb" Depends)
require "no library dependencies from dpkg-shlibdeps: $depends" "$depends" 'libqt6widgets6'

if [[ ${#failures[@]} -gt 0 ]]; then
    echo "$deb:"
    printf '  %s\n' "${failures[@]}"
    exit 1
fi
echo "$deb: lintian clean, hardened"
