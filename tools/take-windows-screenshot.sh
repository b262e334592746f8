#!/usr/bin/env bash
# Makes a screenshot of the Windows program's client area after a calculation, under Wine on an
# Xvfb display, beside which the Linux window's (docs/screenshot.png) can be laid:
#   tools/take-windows-screenshot.sh [BUILD_DIR] [PNG] [SCALE]
# (defaults build-windows, shots/windows.png, 1). SCALE 2 sets Wine's density to 192 dots per
# inch (HKCU\Control Panel\Desktop\LogPixels) in a prefix of the script's own, in
# BUILD_DIR/screenshot-<scale>x, never ~/.wine.
set -euo pipefail
# shellcheck source=tools/lib.sh
source "$(dirname "$0")/lib.sh"

build=$(realpath "${1:-build-windows}")
png=$(realpath -m "${2:-shots/windows.png}")
scale=${3:-1}
program=$build/bin/heartsum.exe
probe=$build/bin/heartsum_probe.exe
for needed in "$program" "$probe"; do
    [[ -f $needed ]] || {
        echo "missing $needed: cmake --build --preset windows" >&2
        exit 1
    }
done

ensure_packages windows # Wine, Xvfb, xdotool
ensure_packages screenshot # ImageMagick's import and convert

place=$build/screenshot-${scale}x
mkdir -p "$place" "$(dirname "$png")"
export WINEPREFIX=$place/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winebrowser.exe=d"

number=60
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 "$((1024 * scale))x$((768 * scale))x24" -br -nolisten tcp \
    </dev/null >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=:$number
trap 'wineserver -k 2>/dev/null || true; kill $xvfb_pid 2>/dev/null || true' EXIT
for _ in $(seq 50); do [[ -S /tmp/.X11-unix/X$number ]] && break; sleep 0.1; done

mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    wineboot -i </dev/null >"$place/wineboot.log" 2>&1
fi
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
# Text smoothed as a Windows desktop has it from the start (ClearType), where Wine has none.
wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /t REG_SZ /d 2 /f </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 2 /f \
    </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * scale)) /f \
    </dev/null >/dev/null 2>&1

ask() {
    wine "$probe" "$(winepath -w "$place/answer")" "$@" </dev/null >/dev/null 2>&1
    cat "$place/answer"
}

wine "$program" </dev/null >/dev/null 2>&1 &
program_pid=$!
for _ in $(seq 200); do
    xdotool search --onlyvisible --name '^Heartsum by Quillmoor$' >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 0.5
read -r x y <<<"$(ask origin)"
xdotool type --delay 30 "ana horvat"
xdotool key Tab
xdotool type --delay 30 "marko kovac"
xdotool mousemove $((x + (428 + 28) * scale)) $((y + (159 + 27) * scale)) click 1
xdotool mousemove $((x + 300 * scale)) $((y + 40 * scale)) # the pointer off the buttons
sleep 1
import -window root -crop "$((500 * scale))x$((500 * scale))+$x+$y" +repage "$png"
kill "$program_pid" 2>/dev/null || true
echo "wrote $png"
