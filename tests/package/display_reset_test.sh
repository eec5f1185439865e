#!/usr/bin/env bash
# Regression: the start-up display check closed its X connection before Qt opened
# its own. An X server whose last client leaves resets itself, and a connection that
# arrives during the reset is refused, so under load the game sometimes died at
# start with "could not connect to display". Xvfb's -terminate makes that reset
# certain: the server exits as soon as it has no client, so the game only comes up
# if the check's connection is still open when Qt connects.
#   display_reset_test.sh GAME
set -euo pipefail
. "$(dirname "$0")/common.sh"

game=$(readlink -f "$1")
need_tool Xvfb xvfb
make_scratch

Xvfb -displayfd 3 -terminate -screen 0 640x480x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; remove_scratch' EXIT
tries=0
while [ ! -s "$scratch/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || fail "Xvfb gave no display"
    sleep 0.05
done

# On a real X server Qt's keyboard library hands strndup a length-bounded buffer with
# no NUL inside it, which the sanitizer build's strict string checks take for an
# overflow; the game's own code keeps the strict checks everywhere else.
asan_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0
set +e
(cd "$scratch" && ulimit -c 0 && env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS="$asan_options" \
    DISPLAY=":$(tr -d '\n' <"$scratch/display")" timeout 3 "$game" >"$scratch/out" 2>"$scratch/err")
status=$?
set -e
# 124: the game was still running when the time ran out, as it should be.
[ "$status" -eq 124 ] || fail "the game exited $status at start; stderr: $(cat "$scratch/err")"
echo "ok: the game comes up on an X server that ends when its last client leaves"
