#!/usr/bin/env bash
# The test sessions' X servers and window managers, started many at once as a
# loaded test run starts them.
# 1. Eight servers side by side, each with a poll that connects and leaves over and
#    over, as a test's xdotool does while the game starts: every other client that
#    connects meanwhile is served (a server that reset itself when its last client
#    left closed such connections), and openbox, started beside the poll, takes the
#    display.
# 2. A server that gives a display and dies, and a window manager that ends at its
#    start: each is started again on a new server, which says so, and the session
#    works.
#   xvfb_session_test.sh
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/common.sh"
. "$here/xvfb_session.sh"

need_tool Xvfb xvfb
need_tool xdotool xdotool
need_tool xprop x11-utils
need_tool openbox openbox
make_scratch
finish() {
    stop_window_manager
    remove_scratch
}
trap finish EXIT
export HOME="$scratch/home"
mkdir -p "$HOME"

servers=8
clients=50

busy_server() {  # number: one line, "served N" or what went wrong; run in a shell of its own
    local n=$1 refused=0 i
    poller=
    trap '[ -z "$poller" ] || kill "$poller" 2>/dev/null; stop_window_manager' EXIT
    start_xvfb 2>"$scratch/$n.err" || { echo "no server: $(cat "$scratch/$n.err")"; return; }
    echo "$DISPLAY" >"$scratch/$n.display"
    # A refused poll must not end the poll.
    (while :; do xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || true; done) &
    poller=$!
    for ((i = 0; i < clients; i++)); do
        xdotool getdisplaygeometry >/dev/null 2>&1 || refused=$((refused + 1))
    done
    if openbox_on_this_server "$n"; then
        echo "served $((clients - refused)) of $clients; openbox took the display"
    else
        echo "served $((clients - refused)) of $clients; openbox: $wm_problem"
    fi
}

# openbox on the server already started, waited for as start_xvfb_and_window_manager
# waits.
openbox_on_this_server() {  # number
    openbox --sm-disable >"$scratch/$1.wm.log" 2>&1 &
    wm_pid=$!
    window_manager_took_display openbox "$scratch/$1.wm.log"
}

for ((n = 0; n < servers; n++)); do
    busy_server "$n" >"$scratch/$n.result" &
done
wait
expected="served $clients of $clients; openbox took the display"
for ((n = 0; n < servers; n++)); do
    [ "$(cat "$scratch/$n.result")" = "$expected" ] || fail "server $n: $(cat "$scratch/$n.result")"
done
[ "$(sort -u "$scratch"/*.display | wc -l)" -eq "$servers" ] ||
    fail "servers side by side shared a display: $(cat "$scratch"/*.display | tr '\n' ' ')"
echo "ok: $servers busy servers side by side served every client, and openbox took each"

# --- Starts that fail once. Stand-ins on PATH fail the first time and then run the
# real program.
mkdir "$scratch/bin"
real_xvfb=$(command -v Xvfb)
cat >"$scratch/bin/Xvfb" <<EOF
#!/bin/sh
# The first server names a display that nothing serves, and dies.
if mkdir "$scratch/xvfb-failed" 2>/dev/null; then echo 64999 >&3; exit 1; fi
exec "$real_xvfb" "\$@"
EOF
cat >"$scratch/bin/flaky-openbox" <<EOF
#!/bin/sh
if mkdir "$scratch/wm-failed" 2>/dev/null; then echo "cannot open the display" >&2; exit 1; fi
exec openbox "\$@"
EOF
chmod +x "$scratch/bin/Xvfb" "$scratch/bin/flaky-openbox"
PATH="$scratch/bin:$PATH" start_xvfb_and_window_manager openbox "$scratch/flaky.log" flaky-openbox --sm-disable \
    2>"$scratch/flaky.err" || fail "no session after failed starts: $(cat "$scratch/flaky.err")"
grep -q 'start_xvfb: Xvfb on :64999 ended before it answered: .*; starting another server' "$scratch/flaky.err" ||
    fail "the dead server's replacement went unsaid: $(cat "$scratch/flaky.err")"
grep -q 'openbox ended at its start on :[0-9]*: cannot open the display ; again on a new server' "$scratch/flaky.err" ||
    fail "the window manager's second start went unsaid: $(cat "$scratch/flaky.err")"
xdotool getdisplaygeometry >/dev/null || fail "the session's server does not answer"
kill -0 "$wm_pid" || fail "the session's window manager is gone"
stop_window_manager
echo "ok: a dead server and a window manager that ended at its start are each started again, and say so"
