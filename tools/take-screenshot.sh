#!/usr/bin/env bash
# Takes the README's screenshot of the real program under Xvfb: two names typed, GO clicked,
# the report on show. Needs xdotool and ImageMagick, which it installs when missing.
# Usage: tools/take-screenshot.sh [build folder] [output png] [scale factor: 1 or 2]
# At scale 2 the window is 1000 x 1000 screen pixels, as on a 200 percent screen.
set -euo pipefail

build=${1:-build}
output=${2:-docs/screenshot.png}
scale=${3:-1}

source "$(dirname "$0")/lib.sh"
ensure_packages screenshot

source "$(dirname "$0")/virtual-display.sh"
start_virtual_display $((1024 * scale))x$((768 * scale))x24
main_title=$(program_text ui/user_texts.h kMainWindowTitle)

QT_SCALE_FACTOR=$scale "$build/app/heartsum" >/dev/null 2>&1 &
program=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$main_title\$" | head -1)
[[ -n $window ]] || { echo "no main window within 30 s" >&2; exit 1; }
sleep 0.3

# The program's window is the only one on this private display: click into each box, type,
# click GO, and rest the pointer on bare surface. Places are in the window's layout pixels.
move_to() { xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)); }
click_at() { move_to "$1" "$2"; xdotool click 1; sleep 0.2; }
click_at 280 169
xdotool type --delay 40 "Ana Horvat"
click_at 280 201
xdotool type --delay 40 "Marko Kovac"
click_at 456 186
move_to 300 440
sleep 0.5
import -window "$window" "$output"
kill "$program"
echo "wrote $output"
