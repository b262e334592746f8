#!/usr/bin/env bash
# Times the real program under Xvfb: launch to the splash window on screen, launch to the main
# window, the processor time spent over the splash pause, and resident memory with the main
# window shown, next to a bare Qt Widgets window measured the same way.
# Usage: tools/measure-startup.sh [build folder] [scale factor]   (build it first: ./dev.sh build)
# A scale factor of 2 measures both programs as on a 200 percent screen.
set -euo pipefail

build=${1:-build}
export QT_SCALE_FACTOR=${2:-1}
program=$build/app/heartsum
baseline=$build/tests/benchmarks/minimal_window

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/virtual-display.sh"
start_virtual_display 2048x1536x24
splash_title=$(program_text ui/user_texts.h kSplashWindowTitle)
main_title=$(program_text ui/user_texts.h kMainWindowTitle)

now() { date +%s.%N; }
viewable() { xwininfo -name "$1" 2>/dev/null | grep -q 'IsViewable'; }
# Polls every 2 ms, since the time to the window is what is measured; gives up after 30 s.
wait_viewable() {
    local deadline=$((SECONDS + 30))
    until viewable "$1"; do
        ((SECONDS < deadline)) || { echo "no window \"$1\" on screen within 30 s" >&2; exit 1; }
        sleep 0.002
    done
}
cpu_seconds() { # user + system time of a process, in seconds
    awk -v tick="$(getconf CLK_TCK)" '{ print ($14 + $15) / tick }' "/proc/$1/stat"
}
memory_kib() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

start=$(now)
"$program" >/dev/null 2>&1 &
pid=$!
wait_viewable "$splash_title"
splash=$(now)
cpu_at_splash=$(cpu_seconds $pid)
wait_viewable "$main_title"
main=$(now)
cpu_at_main=$(cpu_seconds $pid)
sleep 1
rss=$(memory_kib $pid VmRSS)
peak=$(memory_kib $pid VmHWM)
kill $pid

"$baseline" >/dev/null 2>&1 &
base_pid=$!
sleep 1.5
base_rss=$(memory_kib $base_pid VmRSS)
kill $base_pid

awk -v start="$start" -v splash="$splash" -v main="$main" \
    -v cpu_splash="$cpu_at_splash" -v cpu_main="$cpu_at_main" \
    -v rss="$rss" -v peak="$peak" -v base="$base_rss" 'BEGIN {
    printf "launch to splash on screen:      %6.0f ms\n", (splash - start) * 1000
    printf "launch to main window on screen: %6.3f s\n", main - start
    printf "processor time over the pause:   %6.2f s\n", cpu_main - cpu_splash
    printf "resident memory, window shown:   %6.1f MiB (peak %.1f MiB)\n", rss / 1024, peak / 1024
    printf "bare Qt Widgets window:          %6.1f MiB (ratio %.2f)\n", base / 1024, rss / base
}'
