#!/usr/bin/env bash
# Measures heartsum-cli --batch on random pairs of names read through a pipe: pairs per second
# next to wc -l and cat on the same input, and peak resident memory for 100 thousand, 1 million
# and 10 million pairs. The input is the same on every run (a fixed seed).
#
#   tools/measure-cli.sh            # builds in build/ first when needed
#   BUILD_DIR=build-release tools/measure-cli.sh
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build}
cli=$build_dir/app/cli/heartsum-cli
runs=${RUNS:-3}

if [[ ! -x /usr/bin/time ]]; then
    sudo_cmd=()
    [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends time
fi
[[ -f $build_dir/CMakeCache.txt ]] ||
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --target heartsum-cli -j "$(nproc)" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# COUNT lines, each two names of 3 to 25 characters drawn from the letters and the blank,
# separated by a tab.
generate() {
    perl -e '
        srand(20261213);
        my @characters = ("a" .. "z", "A" .. "Z", " ");
        sub name { join "", map { $characters[int rand @characters] } 1 .. 3 + int rand 23 }
        for (1 .. $ARGV[0]) { print name(), "\t", name(), "\n" }
    ' "$1" >"$2"
}

# The best of $runs wall-clock times, in seconds, of a shell pipeline.
best_seconds() {
    local best="" seconds
    for _ in $(seq "$runs"); do
        seconds=$( { TIMEFORMAT=%R; time bash -c "$1" >/dev/null; } 2>&1 | tail -n 1)
        if [[ -z $best ]] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
            best=$seconds
        fi
    done
    echo "$best"
}

# Peak resident memory of heartsum-cli alone, in megabytes.
peak_megabytes() {
    cat "$1" | /usr/bin/time -f %M "$cli" --batch 2>&1 >/dev/null | tail -n 1 |
        awk '{ printf "%.1f", $1 / 1024 }'
}

rate() {
    awk -v n="$1" -v s="$2" 'BEGIN { if (s > 0) printf "%.1f M lines/s", n / s / 1e6 }'
}

for count in 100000 1000000 10000000; do
    generate "$count" "$work/pairs-$count.txt"
done

input=$work/pairs-1000000.txt
echo "Input: 1,000,000 pairs, $(du -m "$input" | cut -f1) MB, read through a pipe; best of $runs; load: $(cut -d" " -f1-3 /proc/loadavg)"
for what in "wc -l" "cat" "$cli --batch" "$cli --batch --json"; do
    seconds=$(best_seconds "cat $input | $what")
    printf '  %-32s %6s s  %s\n' "${what#"$build_dir/app/cli/"}" "$seconds" "$(rate 1000000 "$seconds")"
done

echo "Peak resident memory of heartsum-cli --batch:"
for count in 100000 1000000 10000000; do
    printf '  %9d pairs  %6s MB\n' "$count" "$(peak_megabytes "$work/pairs-$count.txt")"
done
