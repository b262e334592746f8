#!/usr/bin/env bash
# Runs a Windows program in a build's Wine session with a Turkish user locale, which Wine takes
# from the host's: a tr_TR.UTF-8 locale of our own (localedef), so none need be installed.
#   in_turkish.sh SESSION_DIR PROGRAM.exe [ARGUMENTS...]
set -uo pipefail

session=$(realpath -m "$1")
mkdir -p "$session/tmp"
locales=$session/tmp/locales
if [[ ! -d $locales/tr_TR.UTF-8 ]]; then
    mkdir -p "$locales"
    localedef -i tr_TR -f UTF-8 "$locales/tr_TR.UTF-8" || exit 1
fi
LOCPATH=$locales LC_ALL=tr_TR.UTF-8 exec "$(dirname "$0")/../wine/run.sh" "$@"
