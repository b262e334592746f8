#!/usr/bin/env bash
# Uses the real heartsum.exe under Wine from outside, as a person would: types two names,
# clicks GO and reads the report back, lights GO under the pointer, meets the missing-name
# warning, clicks RESET, and closes the window, after which the publisher's page must have been
# asked for once and the program must have ended with status 0.
#   end_to_end.sh SESSION_DIR HEARTSUM_EXE PROBE_EXE [--repeat N]
# SESSION_DIR is a Wine session of windows/tests/wine/session.sh. With --repeat, the whole run
# is made N times and the passes are counted.
set -uo pipefail
# shellcheck source=tools/lib.sh
source "$(dirname "$0")/../../../tools/lib.sh"

# A text as the program is built with it, so that no copy is kept here: `NAME = "..."` or
# `NAME = L"..."` in FILE (relative to the sources).
defined_text() { # file, constant name
    sed -n "s/.*\\b$2\\b = L\\?\"\\([^\"]*\\)\".*/\\1/p" "$heartsum_source_dir/$1"
}
main_title=$(defined_text windows/program/user_texts.h kMainWindowTitle)
publisher_page=$(defined_text windows/program/user_texts.h kPublisherPage)
missing_names=$(defined_text core/go_action.h kMissingNamesWarning)
attention=$(defined_text core/go_action.h kAttentionTitle)

session=$(realpath -m "$1")
program=$(realpath "$2")
probe=$(realpath "$3")
repeat=1
if [[ ${4:-} == --repeat ]]; then
    repeat=$5
fi
export WINEPREFIX=$session/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
DISPLAY=$(cat "$session/display")
export DISPLAY

mkdir -p "$session/tmp"
work=$(mktemp -d "$session/tmp/end-to-end.XXXXXX")
program_pid=""
cleanup() {
    if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null; fi
    wine reg delete 'HKCU\Software\Wine\WineBrowser' /v Browsers /f </dev/null >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

# The program in a folder of its own, with its pictures; pages it opens are written down by a
# stand-in browser instead of being shown.
mkdir -p "$work/Heartsum"
cp "$program" "$work/Heartsum/heartsum.exe"
cp -r "$(dirname "$program")/IMAGE" "$work/Heartsum/IMAGE"
cat >"$work/browser.sh" <<'BROWSER'
#!/bin/sh
printf '%s\n' "$*" >>"$HEARTSUM_OPENED_PAGES"
BROWSER
chmod +x "$work/browser.sh"
wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /t REG_SZ /d "$work/browser.sh" /f \
    </dev/null >"$work/reg.log" 2>&1
export HEARTSUM_OPENED_PAGES=$work/opened-pages

failures=()
fail() {
    failures+=("$1")
    echo "FAIL: $1" >&2
}

ask() { # ask QUESTION... : the probe's answer, or nothing
    rm -f "$work/answer"
    wine "$probe" "$(winepath -w "$work/answer")" "$@" </dev/null >/dev/null 2>&1 || return 1
    cat "$work/answer"
}

expect() { # expect WHAT WANTED QUESTION...
    local what=$1 wanted=$2 got
    shift 2
    got=$(ask "$@") || got="(no answer)"
    if [[ $got != "$wanted" ]]; then
        fail "$what: wanted '$wanted', got '$got'"
    fi
}

wait_for() { # wait_for SECONDS COMMAND...: until the command succeeds, quietly
    wait_until "$@" >/dev/null 2>&1
}

point_at() { # point_at X Y, in the window's layout
    xdotool mousemove $((origin_x + $1)) $((origin_y + $2))
    sleep 0.3
}

click_at() {
    point_at "$1" "$2"
    xdotool click 1
    sleep 0.3
}

one_run() {
    failures=()
    rm -f "$HEARTSUM_OPENED_PAGES"
    xdotool mousemove 0 0
    wine "$work/Heartsum/heartsum.exe" </dev/null >"$work/out" 2>&1 &
    program_pid=$!
    # The main window shows after the splash's three seconds.
    if ! wait_for 20 xdotool search --onlyvisible --name "^$main_title\$"; then
        fail "the main window never showed"
        return
    fi
    local origin
    origin=$(ask origin) || { fail "the probe found no window"; return; }
    read -r origin_x origin_y <<<"$origin"

    # The typing cursor waits in the first box.
    xdotool type --delay 40 "ana"
    xdotool key Tab
    xdotool type --delay 40 "marko"
    expect "first box as typed" "ana" text first

    point_at $((428 + 28)) $((159 + 27))
    point_at $((428 + 30)) $((159 + 25))
    expect "GO under the pointer" "lit" picture go "$(winepath -w "$work/Heartsum/IMAGE")"
    point_at 300 40
    expect "GO over the bare surface" "normal" picture go "$(winepath -w "$work/Heartsum/IMAGE")"

    click_at $((428 + 28)) $((159 + 27))
    expect "first name in capitals" "ANA" text first
    expect "second name in capitals" "MARKO" text second
    local report
    report=$(ask text report)
    if [[ $report != "Heartsums are: 3 and 6"$'\r\n\r\n'* ]]; then
        fail "report: got '$report'"
    fi
    expect "GO locked after a report" "0" enabled go

    click_at $((26 + 21)) $((354 + 7)) # RESET
    expect "first box after RESET" "" text first
    expect "report after RESET" "" text report
    expect "GO after RESET" "1" enabled go

    click_at $((428 + 28)) $((159 + 27)) # GO with no names
    if wait_for 10 ask message; then
        expect "the missing-name warning" "$missing_names" message
        xdotool key Escape
        wait_for 10 bash -c "! xdotool search --onlyvisible --name '^$attention\$'" ||
            fail "the warning did not close"
    else
        fail "no warning for missing names"
    fi
    expect "GO after the warning" "1" enabled go

    # Closing, with the keys a person would press in the window: the page once, then the end
    # with success.
    click_at 300 40
    xdotool key alt+F4
    local status=0
    if wait_for 15 bash -c "! kill -0 $program_pid"; then
        wait "$program_pid"
        status=$?
        program_pid=""
    else
        fail "the program did not end after the close"
    fi
    ((status == 0)) || fail "exit status $status"
    wait_for 5 test -s "$HEARTSUM_OPENED_PAGES" || true
    local pages
    pages=$(cat "$HEARTSUM_OPENED_PAGES" 2>/dev/null)
    [[ $pages == "$publisher_page" ]] || fail "pages opened: '$pages'"
}

# A run that failed part-way leaves nothing behind for the next.
end_leftovers() {
    if [[ -n $program_pid ]]; then
        kill "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
        program_pid=""
    fi
    wait_for 10 bash -c "! xdotool search --name '^Heartsum' >/dev/null" ||
        echo "windows of an earlier run are still there" >&2
}

passes=0
for ((run = 1; run <= repeat; run++)); do
    end_leftovers
    one_run
    end_leftovers
    if ((${#failures[@]} == 0)); then
        passes=$((passes + 1))
    fi
done
echo "end-to-end: $passes of $repeat runs passed"
((passes == repeat))
