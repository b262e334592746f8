#!/usr/bin/env bash
# Runs the package's own tests (debian/tests, as Debian's autopkgtest runs them) against the
# built package, in a throw-away Debian 12 testbed that changes nothing on this machine:
# autopkgtest's unshare back end unpacks a root file system made by mmdebstrap into a temporary
# folder, as the caller mapped to root in a user namespace, installs the package and what each
# test depends on there from Debian's mirror, runs the test, and removes the folder. The root
# file system is made once and kept in build-autopkgtest/. Prints the summary; the whole log,
# kept in build-autopkgtest/output/, is printed too when a test fails.
# Usage: tools/run-package-tests.sh [folder holding the .deb, default build-deb]
set -euo pipefail
cd "$(dirname "$0")/.."

package_folder=${1:-build-deb}
work=build-autopkgtest
release=bookworm
tarball=$work/$release.tar

tools/install-deps.sh package

debs=("$package_folder"/heartsum_*_*.deb)
[[ -f ${debs[0]} ]] || { echo "no heartsum package in $package_folder (./dev.sh package)" >&2; exit 1; }
[[ ${#debs[@]} -eq 1 ]] || { echo "more than one package: ${debs[*]}" >&2; exit 1; }

mkdir -p "$work"
if [[ ! -f $tarball ]]; then
    echo "Making the testbed's root file system ($release) in $tarball"
    # The format is named: mmdebstrap would read it from the name, and ".part" names none.
    mmdebstrap --variant=apt --format=tar --quiet "$release" "$tarball.part"
    mv "$tarball.part" "$tarball"
fi

# Only debian/ of the sources: the tests are in it, and the package is given built.
sources=$(mktemp -d)
trap 'rm -rf "$sources"' EXIT
cp -r debian "$sources/"

# The root file system holds no package lists: --apt-upgrade fetches them first. A test that
# hangs fails after ten minutes.
rm -rf "$work/output"
status=0
autopkgtest --quiet --apt-upgrade --timeout-test=600 --output-dir "$work/output" \
    "${debs[0]}" "$sources" -- unshare --release "$release" --tarball "$tarball" || status=$?
if ((status != 0)) && [[ -f $work/output/log ]]; then
    cat "$work/output/log"
fi
echo "Package tests (autopkgtest, unshare testbed):"
cat "$work/output/summary" 2>/dev/null || true
exit "$status"
