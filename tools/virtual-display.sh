# Sourced by the scripts that run the real program on Xvfb.
#
# start_virtual_display WIDTHxHEIGHTxDEPTH: starts Xvfb on a display number that it finds free
# itself (-displayfd), so it never takes a display that belongs to someone else; exports
# DISPLAY once the server accepts connections, and stops the server when the script exits.
start_virtual_display() {
    launch_virtual_display "$1"
    trap 'kill "$virtual_display_pid" 2>/dev/null' EXIT
}

# launch_virtual_display WIDTHxHEIGHTxDEPTH: the same, for a display that outlives the script
# (virtual_display_pid tells whom to stop); its output goes to /dev/null, so a caller that waits
# for the script's output does not wait for the server too.
launch_virtual_display() {
    local ready
    ready=$(mktemp -u)
    mkfifo "$ready"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$ready" </dev/null >/dev/null 2>&1 &
    virtual_display_pid=$!
    local number=""
    read -r number <"$ready" || true
    rm -f "$ready"
    if [[ -z $number ]]; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    export DISPLAY=:$number
}
