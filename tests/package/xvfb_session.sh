# An X server of our own for a script that needs a real display (the screenshot,
# the player's session); sourced, never run. Xvfb picks a free display number
# itself, so scripts running side by side never share one.

# The screen is 1024 x 768 unless xvfb_screen names another (WIDTHxHEIGHTxDEPTH).
start_xvfb() {  # [more Xvfb arguments...]: sets DISPLAY and xvfb_pid; the caller's EXIT trap calls stop_xvfb
    local numberfile
    numberfile=$(mktemp "${TMPDIR:-/tmp}/kevora-xvfb.XXXXXX")
    Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp "$@" 3>"$numberfile" >/dev/null 2>&1 &
    xvfb_pid=$!
    local tries=0
    while [ ! -s "$numberfile" ]; do
        kill -0 "$xvfb_pid" 2>/dev/null || { rm -f "$numberfile"; echo "Xvfb did not start" >&2; return 1; }
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || { rm -f "$numberfile"; echo "Xvfb gave no display" >&2; return 1; }
        sleep 0.05
    done
    export DISPLAY=":$(tr -d '\n' <"$numberfile")"
    rm -f "$numberfile"
}

stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}

# The id of the first window with exactly this title, waiting for it to be mapped.
window_named() {  # title, seconds to wait
    local title=$1 limit=$2 start=$SECONDS id
    while [ $((SECONDS - start)) -lt "$limit" ]; do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { printf '%s\n' "$id"; return 0; }
        sleep 0.2
    done
    return 1
}
