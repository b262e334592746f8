#!/usr/bin/env bash
# Checks that Heartsum runs as a native Wayland client under weston, Debian's reference
# compositor, with Qt's Wayland platform (package qt6-wayland). Two compositors, each with a
# private socket and runtime folder:
#   1. weston's headless back end: the splash and then the main window are xdg toplevels with
#      their titles, committed with a buffer, and the splash is taken down before the main
#      window comes. Read from the program's own protocol log (WAYLAND_DEBUG=1).
#   2. weston's X11 back end on a private Xvfb, because the headless back end has no input
#      device and nothing outside a Wayland client can ask it to close: real clicks on the
#      buttons of the title bar that Qt draws. Maximise must leave the program running, its
#      window back at its own size; close must then end it by itself, with success, asking for
#      the publisher's page on the way; a stand-in xdg-open records that request, so no browser
#      opens.
# Exits 77 (skipped) when weston or Qt's Wayland platform plugin is missing. Every wait has a
# deadline, and every process it starts is ended on the way out.
# With --headless-only, only the first part runs. With --repeat N, the whole check runs N times
# and the failures out of N are printed; any failure fails the whole.
# Usage: tools/check-wayland.sh [build folder] [--headless-only] [--repeat N]
set -euo pipefail

build=build
headless_only=false
repeat=0
while (($#)); do
    case $1 in
    --headless-only) headless_only=true ;;
    --repeat)
        repeat=${2:?--repeat needs a number}
        shift
        ;;
    *) build=$1 ;;
    esac
    shift
done
program=$(realpath "$build/app/heartsum")
tools=$(dirname "$(realpath "$0")")
# shellcheck source=tools/lib.sh
source "$tools/lib.sh"
splash_title=$(program_text ui/user_texts.h kSplashWindowTitle)
main_title=$(program_text ui/user_texts.h kMainWindowTitle)
publisher_page=$(program_text app/shutdown.h kPublisherPage)

skip() { skip_unless_required "$*"; }
fail() {
    echo "FAILED: $*"
    for log in "${work:-/nonexistent}"/*.log; do
        [[ -f "$log" ]] && { echo "--- last lines of ${log##*/}"; tail -n 8 "$log"; }
    done
    exit 1
}

command -v weston >/dev/null || skip "weston is not installed (apt-get install weston)"
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
    skip "Qt's Wayland platform plugin is not installed (apt-get install qt6-wayland)"
[[ -x "$program" ]] || fail "no program at $program (build it first)"

# Each run in a subshell of its own, with its own compositors, folders and clean-up.
if ((repeat > 0)); then
    once=("$build")
    [[ $headless_only == false ]] || once+=(--headless-only)
    failures=0
    for ((run = 1; run <= repeat; run++)); do
        echo "run $run of $repeat"
        status=0
        "$0" "${once[@]}" || status=$?
        ((status != 77)) || exit 77
        ((status == 0)) || failures=$((failures + 1))
    done
    echo "failures: $failures of $repeat"
    ((failures == 0)) || exit 1
    exit 0
fi

work=$(mktemp -d /tmp/heartsum-wayland.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$work/bin"
printf '#!/bin/sh\necho "$@" >> "%s/opened"\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

start_weston() { # socket name, then weston's own options
    local socket=$1
    shift
    weston --socket="$socket" --idle-time=0 "$@" >"$work/$socket.log" 2>&1 &
    pids+=($!)
    wait_until 10 test -S "$XDG_RUNTIME_DIR/$socket" ||
        fail "weston did not open its socket; its log: $(cat "$work/$socket.log")"
}

start_program() { # socket name; the protocol log goes to $work/<socket>.client.log
    WAYLAND_DISPLAY=$1 QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 PATH="$work/bin:$PATH" \
        "$program" 2>"$work/$1.client.log" &
    program_pid=$!
    pids+=("$program_pid")
}

# The toplevels committed with a buffer, and their ends (tools/wayland-toplevels.awk).
shown_toplevels() { awk -f "$tools/wayland-toplevels.awk" "$1"; }

main_window_shown() { shown_toplevels "$1" | grep -qx "$main_title"; }
program_running() { kill -0 "$program_pid" 2>/dev/null; }
program_ended() { ! program_running; }
# The window geometry the program last gave its main window's surface, and whether it has asked
# to be maximised and then normal again.
last_geometry() { grep -o 'set_window_geometry([0-9, ]*)' "$1" | tail -n 1; }
asked_to_maximise() { grep -q 'xdg_toplevel@[0-9]*\.set_maximized()' "$1"; }
back_at_size() { # log, geometry before
    grep -q 'xdg_toplevel@[0-9]*\.unset_maximized()' "$1" && [[ "$(last_geometry "$1")" == "$2" ]]
}

echo "1. headless weston: the splash, then the main window"
start_weston heartsum-headless --backend=headless-backend.so
start_program heartsum-headless
client_log=$work/heartsum-headless.client.log
wait_until 30 main_window_shown "$client_log" ||
    fail "the main window was never committed with a buffer; seen: $(shown_toplevels "$client_log")"
sequence=$(shown_toplevels "$client_log" | paste -sd '|')
expected="$splash_title|$splash_title gone|$main_title"
[[ "$sequence" == "$expected" ]] || fail "toplevels seen: $sequence; expected: $expected"
echo "   toplevels: $sequence"
kill "$program_pid"

if [[ $headless_only == true ]]; then
    echo "PASSED (headless part only)"
    exit 0
fi

echo "2. weston on X11: maximise leaves the window at its size, close ends the program"
# shellcheck source=tools/virtual-display.sh
source "$tools/virtual-display.sh"
start_virtual_display 640x640x24
pids+=("$virtual_display_pid")
trap cleanup EXIT # in place of the one start_virtual_display set; it ends Xvfb too
# An output just the size of the framed window, so weston's desktop shell puts the window in
# the corner below its 32-pixel panel, and the buttons of Qt's title bar at 443 (minimise),
# 466 (maximise) and 489 (close), 46 pixels down.
start_weston heartsum-x11 --backend=x11-backend.so --width=506 --height=566
start_program heartsum-x11
client_log=$work/heartsum-x11.client.log
wait_until 30 main_window_shown "$client_log" ||
    fail "the main window was never committed with a buffer on the X11 back end"
sleep 1 # weston's opening animation
# The pointer enters weston's X window from outside it, then rests on a button. The first click
# there after the pointer came in is sometimes taken by the window's activation without
# reaching the button, so up to three clicks, each a real one.
xdotool mousemove 620 620 sleep 0.3 mousemove 250 300 sleep 0.3 mousemove 466 46 sleep 0.3
normal_geometry=$(last_geometry "$client_log")
for _ in 1 2 3; do
    xdotool click 1
    ! wait_until 3 asked_to_maximise "$client_log" || break
done
asked_to_maximise "$client_log" || fail "three clicks on maximise never reached the program"
wait_until 5 back_at_size "$client_log" "$normal_geometry" ||
    fail "after maximise the window is not back at $normal_geometry: $(last_geometry "$client_log")"
sleep 1
program_running || fail "the program ended after a click on maximise"
echo "   maximise: still running, back at $normal_geometry"

xdotool mousemove 489 46 sleep 0.3
for _ in 1 2 3; do
    xdotool click 1
    ! wait_until 3 program_ended || break
done
program_ended || fail "the program still runs after three clicks on the close button"
status=0
wait "$program_pid" || status=$?
((status == 0)) || fail "the program ended with status $status"
# The program starts the opener detached, so on a busy machine it may write after the end.
wait_until 5 grep -qsxF "$publisher_page" "$work/opened" ||
    fail "the publisher's page was not requested on close"
echo "   ended with status 0 after asking for $publisher_page"
echo "PASSED"
