#!/usr/bin/env bash
# Times the Windows program under Wine from its start to its splash painted, beside a bare Win32
# window (windows/tests/program/bare_window.cpp) started the same way in the same run:
#   tools/measure-windows-startup.sh [BUILD_DIR] [RUNS]      (default build-windows, 10 runs)
# Each start is timed until the pixel at the screen's centre is painted, read with ImageMagick's
# import every few milliseconds; the two programs take turns, and the medians are printed. Runs
# on an Xvfb display and in a Wine prefix of its own, both in BUILD_DIR/measure-startup.
set -euo pipefail
# shellcheck source=tools/lib.sh
source "$(dirname "$0")/lib.sh"

build=$(realpath "${1:-build-windows}")
runs=${2:-10}
program=$build/bin/heartsum.exe
bare=$build/bin/heartsum_bare_window.exe
for needed in "$program" "$bare"; do
    [[ -f $needed ]] || {
        echo "missing $needed: cmake --build --preset windows" >&2
        exit 1
    }
done
ensure_packages windows # Wine, Xvfb, xdotool
ensure_packages screenshot # ImageMagick's import

place=$build/measure-startup
mkdir -p "$place"
export WINEPREFIX=$place/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# A display of our own, above the numbers people's sessions take.
number=60
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1024x768x24 -br -nolisten tcp </dev/null >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=:$number
trap 'wineserver -k 2>/dev/null || true; kill $xvfb_pid 2>/dev/null || true' EXIT
for _ in $(seq 50); do [[ -S /tmp/.X11-unix/X$number ]] && break; sleep 0.1; done

# A lasting server first, so the prefix's services start on this display and stay.
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    wineboot -i </dev/null >"$place/wineboot.log" 2>&1
fi
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1

centre=$((1024 / 2))x$((768 / 2))
painted() { # whether the screen's centre shows anything but the black root
    local pixel
    pixel=$(import -window root -crop "1x1+${centre%x*}+${centre#*x}" -depth 8 txt:- 2>/dev/null |
        tail -n 1)
    [[ $pixel != *"#000000"* ]]
}

time_to_paint() { # milliseconds from the start of $1 to its first painted pixel at the centre
    local start end pid
    start=$(date +%s%N)
    wine "$1" </dev/null >/dev/null 2>&1 &
    pid=$!
    until painted; do
        if (($(date +%s%N) - start > 20000000000)); then
            echo "timeout"
            return
        fi
    done
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
    # The Wine loader is the Windows process itself: ended so, it runs no close handling.
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    until ! painted; do sleep 0.05; done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

time_to_paint "$bare" >/dev/null # the first start of a fresh server reads everything from disk
program_times=()
bare_times=()
for ((run = 1; run <= runs; run++)); do
    program_times+=("$(time_to_paint "$program")")
    bare_times+=("$(time_to_paint "$bare")")
done
echo "start to splash painted, Heartsum: ${program_times[*]} ms; median $(printf '%s\n' "${program_times[@]}" | median) ms"
echo "start to window painted, bare Win32 window: ${bare_times[*]} ms; median $(printf '%s\n' "${bare_times[@]}" | median) ms"
