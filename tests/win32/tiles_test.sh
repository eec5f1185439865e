#!/bin/bash
# The playfield shows the game's own tiles pixel for pixel wherever the piece goes:
# moved to the left wall, its colours cycled, pushed against the right wall, and a
# fresh piece after New Game (F2) on an emptied board, and all of it again after the
# playfield was wiped. The pieces' colours are queued, so every tile is known.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
make_program_folder "$scratch/game" "$KEVORA_QUEUED_EXE"
start_game "$scratch/game/$(basename "$KEVORA_QUEUED_EXE")" 123 231 312

# The first piece spawns at columns 3 to 5 and falls a row a second, so each
# picture is taken paused and the row is whichever one the piece has reached.
keys "$main_id" Left Left Left p
sleep 0.3
shot left
first=$(row_showing left 1230000) || fail "the piece at the left wall does not show tiles 1, 2, 3 exactly"

# Up cycles the colours one place to the right; Right stops at the wall.
keys "$main_id" p Up Right Right Right Right Right p
sleep 0.3
shot right
second=$(row_showing right 0000312) || fail "the cycled piece at the right wall does not show tiles 3, 1, 2 exactly"
[ "$second" -ge "$first" ] || fail "the piece rose from row $first to row $second"

# New Game empties the board and spawns the next queued piece on the spawn cells.
keys "$main_id" F2 p
sleep 0.3
shot new_game
third=$(row_showing new_game 0023100) || fail "after F2 the board is not empty with tiles 2, 3, 1 on the spawn cells"
[ "$third" -le 2 ] || fail "the new piece is at row $third, not at the top"

# A repaint after the window was covered draws the same picture again.
xdotool windowminimize --sync "$main_id"
xdotool windowactivate --sync "$main_id"
sleep 0.5
shot restored
[ "$(row_showing restored 0023100)" = "$third" ] || fail "the playfield is not redrawn the same after being restored"

# The piece dropped and landed, the next one paused at the top, the playfield is
# wiped from outside (its background erased and a repaint asked for, as when it is
# uncovered on Windows; Wine keeps an image of the window, so the restore above
# may have asked for none): every cell is drawn again, the landed ones too.
landed_board() {  # row of the new piece: eleven rows
    local r
    for r in 1 2 3 4 5 6 7 8 9 10; do
        if [ "$r" = "$1" ]; then echo 0031200; else echo 0000000; fi
    done
    echo 0023100
}
row_of_new_piece() {  # screenshot name
    local r
    for r in 1 2 3; do
        mapfile -t rows < <(landed_board "$r")
        [ "$(field_difference "$1" "${rows[@]}")" = 0 ] && { echo "$r"; return 0; }
    done
    return 1
}
keys "$main_id" p Down Down Down Down Down Down Down Down Down Down Down
sleep 1.3
# The first tick after a lock steps the new piece even when paused.
keys "$main_id" p
sleep 1.3
shot landed
fourth=$(row_of_new_piece landed) || fail "the landed piece and the next one do not show tiles 2, 3, 1 and 3, 1, 2 exactly"
"$WINE" "$KEVORA_WIPE_PLAYFIELD_EXE" >"$scratch/wipe.log" 2>&1 || fail "the playfield could not be wiped: $(cat "$scratch/wipe.log")"
sleep 0.5
shot wiped
[ "$(row_of_new_piece wiped)" = "$fourth" ] || fail "the playfield is not drawn again the same after being wiped"
echo "PASS"
