#!/usr/bin/env bash
# heartsum-cli.exe under Wine against the Linux heartsum-cli, over a table of calls: the same
# standard output and standard error, byte for byte, and the same exit status.
#   agreement.sh SESSION_DIR LINUX_CLI WINDOWS_CLI
# Ends with 77 when the Linux heartsum-cli has not been built.
set -uo pipefail

session=$(realpath "$1")
linux_cli=$(realpath -m "$2")
windows_cli=$(realpath "$3")
run=$(realpath "$(dirname "$0")/../wine/run.sh")
if [[ ! -x $linux_cli ]]; then
    echo "no Linux heartsum-cli at $linux_cli to compare with (build it: cmake --build build --target heartsum-cli)"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# A Turkish locale of our own: Wine reads the user's language, and decodes its arguments, through
# the C library's locale, which must exist; a fresh system has none but C.
mkdir -p locale && localedef -i tr_TR -f UTF-8 "$work/locale/tr_TR.UTF-8" || exit 1
turkish=(LOCPATH="$work/locale" LC_ALL=tr_TR.UTF-8)

# Batches, given as files: every status, CR LF line ends, a byte-order mark, bytes that are not
# UTF-8, a Ctrl+Z and a lone carriage return (which text mode would end or change), a last line
# without a line feed, names beyond ASCII and beyond the 16-bit plane.
{
    printf '\xef\xbb\xbfana\tmarko\r\nzoe\tmary\n\tmarko\nana1\tmarko\nno tab\na\tb\tc\n'
    printf 'abcdefghijklmnopqrstuvwxyz\tana\n\xff\xfe\tana\nZo\xc3\xab\tM\xc3\xa4ry\n'
    printf 'an\x1ana\tmarko\nan\rna\tmarko\r\n\r\n'
    printf 'stra\xc3\x9fe\tana\n\xf0\x9f\x98\x80\tana\n\xc3\xa9lodie\tfran\xc3\xa7ois\nlast\tline'
} >mixed.txt
printf 'ilk\t\xc4\xb1rmak\n\xc4\xb0pek\tiris\n' >turkic.txt
: >empty.txt
for i in $(seq 1 3000); do printf 'name%d\tpartner\nann\tbob\n' "$i"; done >long.txt

agreed=0
total=0
# check [VAR=value...] -- ARGUMENTS...: one call of both programs, with standard input from
# `input` and the variables set for both.
check() {
    local variables=()
    while [[ $1 != -- ]]; do
        variables+=("$1")
        shift
    done
    shift
    env "${variables[@]}" "$linux_cli" "$@" <input >linux.out 2>linux.err
    local linux_status=$?
    env "${variables[@]}" "$run" "$session" "$windows_cli" "$@" <input >windows.out 2>windows.err
    local windows_status=$?
    total=$((total + 1))
    if cmp -s linux.out windows.out && cmp -s linux.err windows.err &&
        ((linux_status == windows_status)); then
        agreed=$((agreed + 1))
        return
    fi
    echo "DIFFERENT: ${variables[*]} heartsum-cli $*"
    echo "  status: Linux $linux_status, Windows $windows_status"
    diff <(od -c linux.out) <(od -c windows.out) | sed 's/^/  output: /' | head -20
    diff <(od -c linux.err) <(od -c windows.err) | sed 's/^/  error: /' | head -20
}

: >input
check -- ana marko
check -- 'Zoë' 'Märy'
check -- 'élodie' 'françois'
check -- 'straße' ana
check -- '  ' marko
check -- '' ''
check -- ana1 marko
check -- '😀' ana
check -- abcdefghijklmnopqrstuvwxyz ana
check -- -- --batch ana
check --
check -- ana
check -- --frob
check -- --help
check -- --version
check -- --batch ''
check -- --batch no-such-file.txt
check -- --batch mixed.txt
check -- --batch --json mixed.txt
check -- --batch empty.txt
check -- --batch long.txt
check "${turkish[@]}" -- ilk 'ırmak'
check "${turkish[@]}" -- --batch turkic.txt
check LC_ALL=C.UTF-8 -- ilk 'ırmak'
check LC_ALL=C.UTF-8 -- --batch turkic.txt
cp mixed.txt input
check -- --batch
check -- --batch -
check -- --batch --json

echo "heartsum-cli.exe agreed with the Linux heartsum-cli in $agreed of $total calls"
((agreed == total))
