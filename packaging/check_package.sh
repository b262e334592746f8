#!/usr/bin/env bash
# Checks the built Debian package: lintian reports no error and no warning, its programs carry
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

# A package older than the sources it was made from says nothing about them.
source_root=$(cd "$(dirname "$0")/.." && pwd)
newer=$(find "$source_root"/{core,platform,ui,app,packaging,debian,IMAGE,assets,CMakeLists.txt} \
    -newer "$deb" -type f -print -quit)
[[ -z $newer ]] || skip "$deb is older than $newer: make it anew with ./dev.sh package"
echo "checking $deb, built $(date -r "$deb" '+%Y-%m-%d %H:%M:%S')"

failures=()

# Lintian: error and warning tags fail; the others are shown.
if ! lintian --display-info --fail-on error,warning "$deb"; then
    failures+=("lintian reports an error or a warning")
fi

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"

require() { # description, text, extended regular expression
    grep -Eq "$3" <<<"$2" || failures+=("$1")
}

# Linking is hardened program by program. The compiler's protections show only where a program
# has something to protect, so they are required of the package as a whole, and no program may
# call an unfortified printf.
programs=()
while IFS= read -r -d '' file; do
    [[ $(od -An -tx1 -N4 "$file") == " 7f 45 4c 46" ]] && programs+=("$file")
done < <(find "$contents" -type f -print0)
[[ ${#programs[@]} -gt 0 ]] || failures+=("no program in the package")
all_symbols=""
for program in "${programs[@]}"; do
    name=${program#"$contents"}
    dynamic=$(readelf --dynamic --wide "$program")
    symbols=$(readelf --dyn-syms --wide "$program")
    all_symbols+=$symbols$'\n'
    require "$name: not a position-independent executable" \
        "$(readelf --file-header --wide "$program")" 'Type:[[:space:]]+DYN'
    require "$name: not a position-independent executable" "$dynamic" 'FLAGS_1.*PIE'
    require "$name: no read-only relocations (RELRO)" \
        "$(readelf --program-headers --wide "$program")" 'GNU_RELRO'
    require "$name: no immediate binding (BIND_NOW)" "$dynamic" '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW'
    if grep -Eq ' UND (v?s?n?printf|v?fprintf)(@|$)' <<<"$symbols"; then
        failures+=("$name: calls an unfortified printf (_FORTIFY_SOURCE)")
    fi
done
require "no stack protector (-fstack-protector-strong)" "$all_symbols" '__stack_chk_fail'
require "no fortified functions (_FORTIFY_SOURCE)" "$all_symbols" '__[a-z0-9_]+_chk(@|$| )'

depends=$(dpkg-deb --field "$deb" Depends)
require "no library dependencies from dpkg-shlibdeps: $depends" "$depends" 'libqt6widgets6'

if [[ ${#failures[@]} -gt 0 ]]; then
    echo "$deb:"
    printf '  %s\n' "${failures[@]}"
    exit 1
fi
echo "$deb: lintian clean, hardened"
