#!/bin/bash
# Repeats of a held key that pile up while the game is busy count as one; a press is
# never folded. (Their order among other keys: tests/play.) The keys pile up while
# the game's thread is held, as a sound holds it: typed as the keyboard's input,
# which the game takes after its own posted messages, and queued as messages. The key-downs are queued
# while the game's thread is held, as a sound holds it.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
make_program_folder "$scratch/game" "$KEVORA_QUEUED_EXE"
cp "$KEVORA_POST_KEYS_EXE" "$scratch/"
start_game "$scratch/game/$(basename "$KEVORA_QUEUED_EXE")" 123 231
post_keys="$scratch/$(basename "$KEVORA_POST_KEYS_EXE")"

# Paused, the clock moves nothing, and Down still steps the piece.
keys "$main_id" p
for _ in $(seq 50); do
    shot paused
    start=$(row_showing paused 0012300) && break
    sleep 0.1
done
[ -n "${start:-}" ] || fail "the first piece is not on the playfield"

# The row at which the piece shows these tiles, once it has come there and stays.
settles_at() {  # name, seven digits, row
    local _
    for _ in $(seq 50); do
        shot "$1"
        [ "$(row_showing "$1" "$2")" = "$3" ] && break
        sleep 0.1
    done
    # What would go on stepping the piece has had its time to do so.
    sleep 0.5
    shot "$1"
    row_showing "$1" "$2"
}

# Down held down for a second and a half while the game is held: its press and the
# keyboard's repeats all wait, and give two steps.
"$WINE" "$post_keys" --hold 2500 >"$scratch/hold.log" 2>&1 &
holder=$!
for _ in $(seq 100); do
    grep -q held "$scratch/hold.log" && break
    sleep 0.05
done
grep -q held "$scratch/hold.log" || fail "kevora-post-keys did not hold the game: $(cat "$scratch/hold.log")"
xdotool keydown Down
sleep 1.5
xdotool keyup Down
wait "$holder" || fail "kevora-post-keys did not let the game go on"
at=$(settles_at typed 0012300 $((start + 2))) || fail "the piece left its columns"
[ "$at" = $((start + 2)) ] || fail "Down held while the game was busy took the piece from row $start to $at, not two rows"
start=$at

# A press and eight repeats queued behind it: two steps, not nine.
"$WINE" "$post_keys" Ddddddddd || fail "kevora-post-keys did not queue the keys"
at=$(settles_at folded 0012300 $((start + 2))) || fail "the piece left its columns"
[ "$at" = $((start + 2)) ] || fail "a press and eight repeats took the piece from row $start to $at, not two rows"

# Presses are never folded, only the repeats behind them.
"$WINE" "$post_keys" DDDdddd || fail "kevora-post-keys did not queue the keys"
at=$(settles_at presses 0012300 $((start + 6))) || fail "the piece left its columns"
[ "$at" = $((start + 6)) ] || fail "three presses and four repeats took the piece from row $((start + 2)) to $at, not four rows"
echo "PASS"
