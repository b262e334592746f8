# What several of the project's scripts share; sourced, never run. Needs bash.

# The folder of the project's sources.
heartsum_source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Ends a check as skipped (CTest's status 77) with the reason, or as failed when the variable
# named by $2 is set, as CI sets it for the checks it requires.
skip_unless_required() { # reason, [name of the variable that requires the check]
    echo "skipped: $1"
    if [[ -n ${2:-} && -n ${!2:-} ]]; then
        echo "($2 is set: this check may not be skipped)"
        exit 1
    fi
    exit 77
}

# Waits up to $1 seconds for the command that follows to succeed; fails when the time is up.
# Polls ten times a second: the commands it waits for are cheap, and none can tell us sooner.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# A text of the program's own, read from the definition the program is built with, so that no
# script keeps a copy: a C++ string literal given as `NAME = QStringLiteral("...")` or
# `NAME{QStringLiteral("...")}` in FILE (relative to the sources).
program_text() { # file, constant name
    local text
    text=$(sed -n "s/.*\\b$2\\b[ ={]*QStringLiteral(\"\\([^\"]*\\)\").*/\\1/p" \
        "$heartsum_source_dir/$1")
    [[ -n $text ]] || {
        echo "no text $2 in $1" >&2
        return 1
    }
    printf '%s\n' "$text"
}

# Installs the Debian packages named, those missing only, through the project's installer.
ensure_packages() { # group of tools/install-deps.sh
    "$heartsum_source_dir/tools/install-deps.sh" "$@"
}
