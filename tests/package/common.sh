# Helpers shared by the package tests; sourced, never run.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIP: $*"
    exit 77
}

need_tool() {  # tool, Debian package that brings it
    command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2; ./setup test installs it)"
}

# The files the layout promises, relative to the prefix, comments dropped.
expected_files() {
    grep -v -e '^#' -e '^$' "$(dirname "${BASH_SOURCE[0]}")/expected_files.txt" | sort
}

# What a prefix holds, in the same notation as expected_files.txt.
installed_files() {  # prefix
    (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | sort | while IFS= read -r f; do
        if [ -L "$f" ]; then
            printf '%s -> %s\n' "$f" "$(readlink "$f")"
        else
            printf '%s\n' "$f"
        fi
    done)
}

# Compares two sorted listings and names every difference.
same_listing() {  # what, expected-file, actual-file
    if ! diff -u "$2" "$3" >&2; then
        fail "$1 differs from the layout (- expected, + found)"
    fi
}

# Sets scratch to a new folder that goes away when the test ends. Not run in $(...):
# the trap must belong to the test's own shell.
make_scratch() {
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/kevora-package.XXXXXX")
    trap remove_scratch EXIT
}

# Removes the scratch folder; the tests' own exit traps call it too. xfwm4's
# settings daemon writes its last settings into the scratch home once its session
# has ended, after the window manager: the removal waits for it to end (five
# seconds at most), and tries again while the folder will not go.
remove_scratch() {
    local tries=0
    wait_for_settings_daemon
    until rm -rf "$scratch" 2>/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -lt 50 ] || { rm -rf "$scratch"; return; }
        sleep 0.1
    done
}

wait_for_settings_daemon() {
    local pid tries
    for pid in $(pgrep -x xfconfd 2>/dev/null); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qF "HOME=$scratch/" || continue
        tries=0
        while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 100 ]; do
            sleep 0.05
            tries=$((tries + 1))
        done
    done
}
