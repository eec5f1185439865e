#!/usr/bin/env bash
# About during play under a window manager, as a player meets it: the About window
# is the active window as soon as it is up, each time it is opened, so an arrow key
# pressed right after About steers nothing; Enter on its OK closes it and the keys
# steer the piece again. Without a window manager no window is ever activated, so
# the test brings openbox onto an X server of its own.
#   about_focus_test.sh GAME
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/../package/common.sh"
. "$here/../package/xvfb_session.sh"
. "$here/desktop_session.sh"

game=$(readlink -f "$1")
need_tool import imagemagick
make_scratch

finish() {
    stop_desktop
    remove_scratch
}
trap finish EXIT
start_desktop openbox

start_game "$game" "$scratch"

active_title() {
    xdotool getactivewindow getwindowname 2>/dev/null || echo "(no active window)"
}

wait_for_active() {  # title, what is being waited for
    local tries=0
    until [ "$(active_title)" = "$1" ]; do
        [ "$tries" -lt 50 ] || fail "$2: the active window is $(active_title)"
        sleep 0.1; tries=$((tries + 1))
    done
}

# The piece's left edge in pixels from the pit's left wall, read off the screen: the
# pit is the 224 by 352 playfield at 8, 8 in the client area below the menu bar,
# and everything in it that is not the empty tile is the piece after a new game.
piece_left() {
    local height menu box
    height=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    menu=$((height - 368))
    import -window "$window" -crop "224x352+8+$((menu + 8))" +repage "$scratch/pit.png"
    box=$(convert "$scratch/pit.png" -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -lt 224 ] ||
        fail "no piece in the pit (bounding box '$box')"
    echo "${BASH_REMATCH[3]}"
}

wait_for_active Kevora "the game's window at start"
for round in first second; do
    xdotool key F2
    sleep 0.3
    start=$(piece_left)
    xdotool key alt+g
    sleep 0.3
    xdotool key a
    about=$(window_named "About KVR" 10) || fail "the $round About window never showed"
    wait_for_active "About KVR" "the $round About window"
    xdotool key Left
    sleep 0.3
    # Enter on the focused OK closes it; the main window is active again.
    xdotool key Return
    waited=0
    while xdotool search --onlyvisible --name '^About KVR$' >/dev/null 2>&1; do
        [ "$waited" -lt 50 ] || fail "Enter left the $round About window open"
        sleep 0.1; waited=$((waited + 1))
    done
    wait_for_active Kevora "the main window after the $round About closed"
    now=$(piece_left)
    [ "$now" -eq "$start" ] ||
        fail "Left pressed with the $round About window active moved the piece from $start to $now"
    xdotool key Left
    sleep 0.3
    now=$(piece_left)
    [ "$now" -eq $((start - 32)) ] ||
        fail "Left in the main window after the $round About moved the piece from $start to $now"
    echo "ok: the $round About window took the keys at once (window $about)"
done
