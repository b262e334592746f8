#!/usr/bin/env bash
# Installs one package in a build's Wine session silently, as a script or an administrator's tool
# would, checks what it did, runs the installed heartsum-cli.exe, uninstalls it and checks that
# everything is gone. Wine's exit status says little (an installer that cannot run there still
# gives 0), so every step is judged by its effects.
#   check_install.sh SESSION_DIR zip|nsis|msi PACKAGE STAGE_DIR VERSION
set -euo pipefail

session=$(realpath "$1")
kind=$2
package=$(realpath "$3")
stage=$(realpath "$4")
version=$5
here=$(dirname "$(realpath "$0")")
# shellcheck source=SCRIPTDIR/../../../tools/lib.sh
source "$here/../../../tools/lib.sh"
run() { "$here/../wine/run.sh" "$session" "$@"; }
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# A folder the user knows by a variable (LOCALAPPDATA, APPDATA), as a path on this system.
user_folder() {
    local windows_path unix_path
    windows_path=$(run cmd /c "echo %$1%") || fail "cmd could not tell %$1%"
    unix_path=$(run winepath.exe -u "${windows_path%$'\r'}") || fail "winepath failed on $windows_path"
    echo "${unix_path%$'\r'}"
}

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Heartsum'
# The values of the uninstall entry, or nothing: NSIS writes it under the user's key; Wine's
# msiexec keeps an MSI's under the machine's, by product code.
uninstall_entry() {
    local key=$uninstall_key
    if [[ $kind == msi ]]; then
        key=$(run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s |
            tr -d '\r' | awk '/^HKEY/ { key = $0 } /DisplayName +REG_SZ +Heartsum$/ { print key }')
        [[ -n $key ]] || return 0
    fi
    local values
    if values=$(run reg query "$key" 2>/dev/null); then
        tr -d '\r' <<<"$values"
    fi
}

local_app_data=$(user_folder LOCALAPPDATA) || exit 1
app_data=$(user_folder APPDATA) || exit 1
programs=$local_app_data/Programs/Heartsum
shortcut="$app_data/Microsoft/Windows/Start Menu/Programs/Heartsum.lnk"
scratch=$(mktemp -d "$session/tmp/install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# A clean start: nothing of an earlier, interrupted run.
rm -rf "$programs" "$shortcut"
run reg delete "$uninstall_key" /f >/dev/null 2>&1 || true

uninstalled() { [[ ! -e $installed && -z $(uninstall_entry) ]]; }

echo "installing $package"
case $kind in
zip)
    unzip -q "$package" -d "$scratch"
    installed=$scratch/Heartsum
    ;;
nsis)
    run "$package" /S
    installed=$programs
    ;;
msi)
    run msiexec /i "$package" /qn
    installed=$programs
    ;;
esac

# Every file of the build, byte for byte, and nothing else but the uninstaller.
[[ -d $installed ]] || fail "nothing installed in $installed"
diff -r -x uninstall.exe "$stage" "$installed" || fail "the installed files differ from the build's"
if [[ $kind == nsis ]]; then
    [[ -f $installed/uninstall.exe ]] || fail "no uninstaller"
fi

if [[ $kind != zip ]]; then
    if [[ -f $stage/heartsum.exe ]]; then
        [[ -f $shortcut ]] || fail "no Start-menu shortcut at $shortcut"
    fi
    entry=$(uninstall_entry)
    grep -Eq "DisplayName +REG_SZ +Heartsum$" <<<"$entry" || fail "no entry in Installed apps"
    grep -Eq "DisplayVersion +REG_SZ +$version$" <<<"$entry" || fail "the entry lacks the version"
    grep -Eq "Publisher +REG_SZ +Quillmoor$" <<<"$entry" || fail "the entry lacks the publisher"
    if [[ $kind == nsis ]]; then
        grep -q 'QuietUninstallString' <<<"$entry" || fail "the entry cannot uninstall quietly"
    fi
fi

# The installed program gives what the build's gives.
run "$installed/heartsum-cli.exe" ana marko >"$scratch/installed.out"
run "$stage/heartsum-cli.exe" ana marko >"$scratch/built.out"
grep -q '^Heartsums are: 3 and 6' "$scratch/installed.out" || fail "the installed heartsum-cli.exe"
cmp "$scratch/installed.out" "$scratch/built.out" || fail "the installed heartsum-cli.exe differs"

# The installed window program starts, passes its start-up check of the pictures beside it, shows
# its main window after the splash, and ends with success when asked to close (taskkill without
# /f sends WM_CLOSE; the session opens no browser for the page it opens then).
if [[ -f $installed/heartsum.exe ]]; then
    run "$installed/heartsum.exe" &
    program=$!
    title=$(program_text ui/user_texts.h kMainWindowTitle)
    DISPLAY=$(cat "$session/display") timeout 30 \
        xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null ||
        fail "the installed heartsum.exe showed no main window within 30 s"
    run taskkill /im heartsum.exe >/dev/null
    wait "$program" || fail "the installed heartsum.exe did not end with success"
    echo "the installed heartsum.exe showed its main window and closed with success"
fi

echo "uninstalling"
case $kind in
zip) rm -rf "$installed" ;;
nsis)
    # The uninstaller copies itself out of the folder it removes and returns at once; its copy
    # does the work, for which this waits up to 30 s.
    run "$installed/uninstall.exe" /S
    wait_until 30 uninstalled || true
    ;;
msi) run msiexec /x "$package" /qn ;;
esac
[[ ! -e $installed ]] || fail "$installed is still there after uninstalling"
[[ ! -e $shortcut ]] || fail "the Start-menu shortcut is still there"
[[ -z $(uninstall_entry) ]] || fail "the entry in Installed apps is still there"
if [[ $kind == msi ]]; then
    if run reg query 'HKCU\Software\Quillmoor\Heartsum' >/dev/null 2>&1; then
        fail "the MSI's registry values are still there"
    fi
fi
echo "$kind: installed, ran and uninstalled"
