#!/bin/bash
# About KVR: opened by its menu item and activated, 296 x 127 at (185, 161), out of
# the task bar; Esc leaves it open and the game keys do not reach the game through
# it; a second About brings back the same window; OK closes it. Exit with About open
# closes the game window, and the program ends only when About is closed too.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
make_program_folder "$scratch/game" "$KEVORA_EXE"
start_game "$scratch/game/kevora.exe"

keys "$main_id" alt+g a
about=$(other_window_named 'About KVR' 10) || fail "the About window did not open"
sleep 0.3
[ "$(xdotool getactivewindow)" = "$about" ] || fail "the About window is not the active window"
info=$(xwininfo -id "$about")
grep -q 'Absolute upper-left X:  185' <<<"$info" && grep -q 'Absolute upper-left Y:  161' <<<"$info" \
    || fail "the About client area is not at 185, 161: $info"
grep -q 'Width: 296' <<<"$info" && grep -q 'Height: 127' <<<"$info" || fail "the About client area is not 296 x 127: $info"
xprop -id "$about" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the About window has a task-bar button"
xprop -id "$about" WM_NORMAL_HINTS | grep -q 'program specified maximum size: 296 by 127' \
    || fail "the About window can be resized"

# Esc is no cancel key here, and P typed into About does not pause the game.
xdotool key --clearmodifiers Escape p
sleep 0.5
xwininfo -id "$about" | grep -q IsViewable || fail "Esc closed the About window"
shot about_open
face=$(pixel about_open $((client_x + 364)) $((client_y + 364)))
[ "$(count_colour about_open $((client_x + 248)) $((client_y + 184)) 105 25 '#FF0000')" = 0 ] \
    || fail "P pressed in the About window paused the game"

# A second About while it is open: the same window, brought back to the front.
# (Wine 8 never asks the window manager to activate a window that is already
# mapped, so only the stacking can be seen here; the game asks Windows for both.)
keys "$main_id" alt+g a
sleep 0.5
[ "$(visible_count 'About KVR')" = 1 ] || fail "a second About opened a second window"
top=$(xprop -root _NET_CLIENT_LIST_STACKING | awk '{print $NF}')
[ "$((top))" = "$about" ] || fail "a second About did not bring the window to the front"

# OK closes it: a click on the button.
xdotool mousemove --sync $((185 + 112 + 24)) $((161 + 96 + 12)) click 1
wait_gone "$about" 5 || fail "OK did not close the About window"

# Exit with About open: the game window goes, the program stays for About.
keys "$main_id" alt+g a
about=$(other_window_named 'About KVR' 10) || fail "the About window did not open again"
keys "$main_id" alt+g x
wait_gone "$main_id" 5 || fail "Exit did not close the game window"
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the program ended with the About window still open"
xwininfo -id "$about" | grep -q IsViewable || fail "Exit closed the About window too"
keys "$about" Return
wait_gone "$about" 5 || fail "Enter on OK did not close the About window"
for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$game_pid" 2>/dev/null || fail "the program still runs after its last window closed"
game_pid=
echo "PASS"
