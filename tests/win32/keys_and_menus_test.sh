#!/bin/bash
# The keys reach the game wherever the focus is, auto-repeats included; P holds the
# piece; Down steps it; the menus open by their access keys and run their commands:
# New Game, About, Show, and Exit, after which the program ends.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
make_program_folder "$scratch/game" "$KEVORA_QUEUED_EXE"
start_game "$scratch/game/$(basename "$KEVORA_QUEUED_EXE")" 123 231 312 123

# One held Left key: the first key-down and the keyboard's repeats each move the
# piece, so it reaches the wall from the spawn columns 3 to 5.
xdotool windowactivate --sync "$main_id"
xdotool keydown Left
sleep 1.5
xdotool keyup Left
keys "$main_id" p
sleep 0.3
shot held
held=$(row_showing held 1230000) || fail "a held Left key did not take the piece to the wall"

# Paused, the piece stays where it is.
sleep 2.2
shot still
[ "$(row_showing still 1230000)" = "$held" ] || fail "the piece moved while paused"

# Down steps the piece one row a press.
keys "$main_id" p Down Down Down Down p
sleep 0.3
shot down
down=$(row_showing down 1230000) || fail "the piece left its columns on Down"
[ "$down" -ge $((held + 4)) ] && [ "$down" -le $((held + 5)) ] || fail "four Downs took the piece from row $held to $down"

# Game, New Game by its access keys: an empty board and the next piece on top.
keys "$main_id" alt+g n p
sleep 0.3
shot new_game
[ "$(row_showing new_game 0023100)" -le 2 ] || fail "Alt+G N did not start a new game"

# Keys the game does not bind (Q, Space, A) neither move nor turn the piece.
keys "$main_id" p q space a p
sleep 0.3
shot unbound
row_showing unbound 0023100 >/dev/null || fail "Q, Space or A moved or turned the piece"

# Game, About: the About window comes up; Highscore, Show: so does the table.
keys "$main_id" alt+g a
about=$(other_window_named 'About KVR' 10) || fail "Alt+G A did not open the About window"
keys "$main_id" alt+h s
table=$(other_window_named Highscore 10) || fail "Alt+H S did not open the high-score window"
info=$(xwininfo -id "$table")
grep -q 'Absolute upper-left X:  237' <<<"$info" && grep -q 'Absolute upper-left Y:  209' <<<"$info" \
    || fail "the high-score window's client area is not at 237, 209: $info"
grep -q 'Width: 270' <<<"$info" && grep -q 'Height: 186' <<<"$info" \
    || fail "the high-score window's client area is not 270 x 186: $info"
keys "$about" Return
keys "$table" alt+F4
wait_gone "$about" 5 || fail "the About window did not close"
wait_gone "$table" 5 || fail "the high-score window did not close"

# Game, Exit: the window closes and, with no other window open, the program ends.
keys "$main_id" alt+g x
wait_gone "$main_id" 5 || fail "Alt+G X did not close the game window"
for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$game_pid" 2>/dev/null || fail "the program still runs after its last window closed"
wait "$game_pid" || fail "the program ended with status $?"
game_pid=
echo "PASS"
