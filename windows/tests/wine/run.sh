#!/usr/bin/env bash
# Runs a Windows program in a build's Wine session (session.sh start) and ends with its exit
# status:  run.sh SESSION_DIR PROGRAM.exe [ARGUMENTS...]
# Standard input is passed on. Wine's console output through a pipe can come out empty, or keep
# the pipe open after the program ends, so the program writes to files, which are then copied
# to this script's own output, byte for byte.
set -uo pipefail

session=$(realpath -m "$1")
shift
if [[ ! -f $session/display ]]; then
    echo "run.sh: no Wine session in $session (session.sh start)" >&2
    exit 1
fi
# As session.sh: no Mono, Gecko, menu entries on the user's desktop, or desktop browser.
export WINEPREFIX=$session/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winebrowser.exe=d"
DISPLAY=$(cat "$session/display")
export DISPLAY

mkdir -p "$session/tmp"
output=$(mktemp -d "$session/tmp/run.XXXXXX")
trap 'rm -rf "$output"' EXIT
wine "$@" >"$output/out" 2>"$output/err"
status=$?
cat "$output/out"
cat "$output/err" >&2
exit "$status"
