#!/usr/bin/env bash
# The Wine session that a build's tests run in, kept in one folder of the build:
#   session.sh start DIR   a virtual X display first (Wine's services bind to the display they
#                          find when they start), then a prefix of its own in DIR/prefix, made
#                          once by wineboot, and a wineserver kept running until `stop`, so
#                          each program starts in a fraction of a second instead of 1.5 s
#   session.sh stop DIR    ends that wineserver and that display
# Never ~/.wine: WINEPREFIX always points into DIR. run.sh runs a program in the session.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../../tools/virtual-display.sh
source "$(dirname "$0")/../../../tools/virtual-display.sh"

action=$1
session=$(realpath -m "$2")
export WINEPREFIX=$session/prefix WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and wineboot would ask to download them. No menu
# entries or file types written into the user's own desktop for what an installer sets up, and no
# desktop browser opened for a web address.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winebrowser.exe=d"

# Ends the display a session started, if that process is still our Xvfb.
stop_display() {
    local pid
    pid=$(cat "$session/xvfb.pid" 2>/dev/null) || return 0
    if [[ $(cat "/proc/$pid/comm" 2>/dev/null) == Xvfb ]]; then
        kill "$pid"
    fi
    rm -f "$session/xvfb.pid" "$session/display"
}

stop() {
    if [[ -f $session/display ]]; then
        DISPLAY=$(cat "$session/display") wineserver -k 2>/dev/null || true
    fi
    stop_display
}

start() {
    stop # what an interrupted run left behind
    mkdir -p "$session"
    launch_virtual_display 1024x768x24
    echo "$virtual_display_pid" >"$session/xvfb.pid"
    echo "$DISPLAY" >"$session/display"
    # Persistent, in the background, with its output in a file: CTest waits for every process
    # that holds a test's output open.
    mkdir -p "$WINEPREFIX"
    wineserver -p </dev/null >"$session/wineserver.log" 2>&1
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        echo "making the Wine prefix $WINEPREFIX"
        wineboot -i </dev/null >"$session/wineboot.log" 2>&1
    fi
    # Without a window manager Wine waits 2 s for each window to close unless it manages them
    # itself.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
        </dev/null >"$session/reg.log" 2>&1
    echo "Wine session on display $DISPLAY, prefix $WINEPREFIX"
}

case $action in
start) start ;;
stop) stop ;;
*)
    echo "usage: $0 start|stop SESSION_DIR" >&2
    exit 2
    ;;
esac
