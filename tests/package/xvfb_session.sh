# An X server of our own for a script that needs a real display (the screenshot,
# the player's session, the window tests' desktops); sourced, never run. Xvfb picks
# a free display number itself, so scripts running side by side never share one.
#
# The server never resets (-noreset). By default an X server resets itself each time
# its last client leaves, and closes any connection that arrives meanwhile. While
# the game or a window manager is still starting, a test's poll (xdotool, xprop) is
# often the only client, so on a loaded machine that program's first connection now
# and then met a reset: "cannot open the display", or openbox gone at once.

# The screen is 1024 x 768 unless xvfb_screen names another (WIDTHxHEIGHTxDEPTH).
# A server that dies or never answers is replaced by a new one, saying so.
start_xvfb() {  # [more Xvfb arguments...]: sets DISPLAY and xvfb_pid; the caller's EXIT trap calls stop_xvfb
    local attempt
    for attempt in 1 2 3; do
        launch_xvfb "$@" && return 0
        stop_xvfb
        [ "$attempt" -lt 3 ] && echo "start_xvfb: $xvfb_problem; starting another server" >&2
    done
    echo "$xvfb_problem" >&2
    return 1
}

# One server started, and waited for until it answers a client; sets xvfb_problem
# when it does not.
launch_xvfb() {  # [more Xvfb arguments...]
    local numberfile log
    numberfile=$(mktemp "${TMPDIR:-/tmp}/kevora-xvfb.XXXXXX")
    log=$numberfile.log
    Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp -noreset "$@" \
        3>"$numberfile" >"$log" 2>&1 &
    xvfb_pid=$!
    xvfb_problem=
    local start=$SECONDS display=
    until [ -n "$display" ] && DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1; do
        [ -s "$numberfile" ] && display=":$(tr -d '\n' <"$numberfile")"
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            xvfb_problem="Xvfb ${display:+on $display }ended before it answered: $(tail -n 3 "$log" | tr '\n' ' ')"
        elif [ $((SECONDS - start)) -ge 30 ]; then
            xvfb_problem="Xvfb ${display:+on $display }did not answer within 30 s"
        fi
        [ -z "$xvfb_problem" ] || { rm -f "$numberfile" "$log"; return 1; }
        sleep 0.05
    done
    export DISPLAY=$display
    rm -f "$numberfile" "$log"
}

stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}

# A window manager on a server of our own: the server started, the manager started
# on it and waited for until it has taken the display. A manager that dies or does
# not take the display gets a new server and one more start, saying so.
start_xvfb_and_window_manager() {  # name, log, command...: sets DISPLAY, xvfb_pid and wm_pid
    local name=$1 log=$2 attempt
    shift 2
    for attempt in 1 2 3; do
        start_xvfb || return 1
        "$@" >"$log" 2>&1 &
        wm_pid=$!
        window_manager_took_display "$name" "$log" && return 0
        stop_window_manager
        [ "$attempt" -lt 3 ] && echo "start_xvfb_and_window_manager: $wm_problem; again on a new server" >&2
    done
    echo "$wm_problem" >&2
    return 1
}

# Whether the manager took the display: the check window it names on the root
# window exists (one that died leaves its name there, since the server never
# resets) and the manager still runs. A loaded machine has taken more than 5 s; the
# limit is only for a failure. Sets wm_problem when it did not.
window_manager_took_display() {  # name, log
    local start=$SECONDS id
    wm_problem=
    while :; do
        id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\)$/\1/p')
        if [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $id\$"; then
            kill -0 "$wm_pid" 2>/dev/null && return 0
        fi
        if ! kill -0 "$wm_pid" 2>/dev/null; then
            wm_problem="$1 ended at its start on $DISPLAY: $(tail -n 3 "$2" | tr '\n' ' ')"
        elif [ $((SECONDS - start)) -ge 30 ]; then
            wm_problem="$1 did not take the display $DISPLAY within 30 s"
        fi
        [ -z "$wm_problem" ] || return 1
        sleep 0.05
    done
}

# The server ended, and the manager with it. A manager is not told itself: xfwm4's
# session bus, told, would outlive the test; one still running after 5 s is.
stop_window_manager() {
    stop_xvfb
    if [ -n "${wm_pid:-}" ]; then
        local tries=0
        while kill -0 "$wm_pid" 2>/dev/null && [ "$tries" -lt 100 ]; do
            sleep 0.05; tries=$((tries + 1))
        done
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
        wm_pid=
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
