#!/usr/bin/env bash
# Measures heartsum-cli --batch against the floor that reading and writing set: cat passing
# heartsum-cli's own output through a pipe. For each form (tab-separated and JSON Lines) the two
# run in turn, RUNS times each, and the medians and their ratio are printed; then the same for
# input where a fifth of the lines hold a letter beyond ASCII, against the ASCII time; then peak
# resident memory for 100 thousand to 10 million pairs. The input is the same on every run (a
# fixed seed).
#
#   tools/measure-cli.sh            # builds in build/ first when needed
#   BUILD_DIR=build-release RUNS=9 tools/measure-cli.sh
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build}
cli=$build_dir/app/cli/heartsum-cli
runs=${RUNS:-7}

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
# separated by a tab. With ACCENTED set, one letter in every fifth line is replaced by a letter
# beyond ASCII (UTF-8), some of them in the code page and some not.
generate() {
    perl -CO -e '
        srand(20261213);
        my @characters = ("a" .. "z", "A" .. "Z", " ");
        my @accented = map { chr } (0xE9, 0xF6, 0xFC, 0xF1, 0xE7, 0xE0, 0x142, 0x17E, 0x15F, 0x436);
        sub name { join "", map { $characters[int rand @characters] } 1 .. 3 + int rand 23 }
        for my $line (1 .. $ARGV[0]) {
            my $first = name();
            substr($first, int rand length $first, 1) = $accented[int rand @accented]
                if $ARGV[1] && $line % 5 == 0;
            print $first, "\t", name(), "\n";
        }
    ' "$1" "${2:-}" >"$3"
}

# Wall-clock seconds of one shell pipeline.
seconds_of() {
    local start end
    start=$(date +%s%N)
    bash -c "$1"
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.4f", ns / 1e9 }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { printf "%.4f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Runs pipelines A and B in turn, $runs times each after one round not counted, and prints
# "median-A median-B".
side_by_side() {
    local a_times="" b_times=""
    bash -c "$1"
    bash -c "$2"
    for _ in $(seq "$runs"); do
        a_times+="$(seconds_of "$1")"$'\n'
        b_times+="$(seconds_of "$2")"$'\n'
    done
    echo "$(printf '%s' "$a_times" | median) $(printf '%s' "$b_times" | median)"
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b }'
}

rate() {
    awk -v n="$1" -v s="$2" 'BEGIN { if (s > 0) printf "%.1f M lines/s", n / s / 1e6 }'
}

for count in 100000 1000000 10000000; do
    generate "$count" "" "$work/pairs-$count.txt"
done
generate 1000000 accented "$work/accented.txt"
sync # so that writing the inputs back does not slow what is measured

input=$work/pairs-1000000.txt
echo "Input: 1,000,000 pairs, $(du -m "$input" | cut -f1) MB, from a file, output through a pipe;" \
    "median of $runs; load: $(cut -d" " -f1-3 /proc/loadavg)"
ascii_tabs=""
for form in "--batch" "--batch --json"; do
    "$cli" $form <"$input" >"$work/out"
    sync
    read -r cli_seconds floor_seconds < <(side_by_side \
        "$cli $form <$input | cat >/dev/null" "cat $work/out | cat >/dev/null")
    [[ $form == --batch ]] && ascii_tabs=$cli_seconds
    printf '  %-16s %7s s  %-16s floor (cat of its %3d MB) %7s s  ratio %s\n' "$form" \
        "$cli_seconds" "($(rate 1000000 "$cli_seconds"))" "$(du -m "$work/out" | cut -f1)" \
        "$floor_seconds" "$(ratio "$cli_seconds" "$floor_seconds")"
done

echo "A letter beyond ASCII in every fifth line, against the same count of ASCII lines:"
read -r accented_seconds ascii_seconds < <(side_by_side \
    "$cli --batch <$work/accented.txt | cat >/dev/null" "$cli --batch <$input | cat >/dev/null")
printf '  %-16s %7s s  ASCII %7s s  ratio %s\n' "--batch" "$accented_seconds" "$ascii_seconds" \
    "$(ratio "$accented_seconds" "$ascii_seconds")"

echo "Peak resident memory of heartsum-cli --batch:"
for count in 100000 1000000 10000000; do
    printf '  %9d pairs  %6s MB\n' "$count" \
        "$(/usr/bin/time -f %M "$cli" --batch <"$work/pairs-$count.txt" 2>&1 >/dev/null |
            tail -n 1 | awk '{ printf "%.1f", $1 / 1024 }')"
done
