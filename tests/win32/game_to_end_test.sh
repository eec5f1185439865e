#!/bin/bash
# A game played to its end with a score that enters the table: the name prompt comes
# up while the file still holds the old table and before "GAME" "OVER!" show; once
# answered, hsco.dat beside the program holds the new table byte for byte, the
# high-score window opens with it, and the game-over labels show. Ticks under the
# prompt start no second end of the game.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
folder="$scratch/game"
make_program_folder "$folder" "$KEVORA_QUEUED_EXE"
# A hand-edited table: blanks around a score, an empty name.
printf 'Ada\r\n30\r\n\r\n 20 \r\nCy\r\n10\r\nDee\r\n5\r\n' >"$folder/hsco.dat"
cp "$folder/hsco.dat" "$scratch/old.dat"
start_game "$folder/$(basename "$KEVORA_QUEUED_EXE")" "${game_to_end_colours[@]}"

prompt=$(play_until_prompt 60) || fail "the game did not end with the name prompt"
sleep 2.5  # two ticks arrive while the prompt is open
shot prompt
cmp -s "$scratch/old.dat" "$folder/hsco.dat" || fail "the table changed before the name was given"
[ "$(ink prompt $((client_x + 240)) $((client_y + 232)) 121 65 "$(pixel prompt $((client_x + 364)) $((client_y + 364)))")" = 0 ] \
    || fail "GAME OVER shows before the prompt is answered"
info=$(xwininfo -id "$prompt")
grep -q 'Width: 270' <<<"$info" && grep -q 'Height: 186' <<<"$info" && fail "the high-score window came before the prompt"

answer_prompt "$prompt" "Grace Hopper"
table=$(other_window_named Highscore 10) || fail "the high-score window did not open after the new entry"
sleep 0.5
shot table
table_bytes Ada 30 "Grace Hopper" "$game_to_end_score" "" 20 Cy 10 >"$scratch/expected.dat"
cmp "$scratch/expected.dat" "$folder/hsco.dat" || {
    od -c "$folder/hsco.dat" >&2
    fail "hsco.dat does not hold the new table"
}
# The empty lock file stays, as on every system the game runs on.
ls "$folder" | grep -v -x -e hsco.dat -e hsco.dat.lock -e snd1.wav -e snd2.wav -e "$(basename "$KEVORA_QUEUED_EXE")" \
    && fail "the rewrite left files behind"
[ -f "$folder/hsco.dat.lock" ] && [ ! -s "$folder/hsco.dat.lock" ] || fail "the rewrite was not made under the lock file"

# The labels show once the prompt is answered; no second prompt follows.
face=$(pixel table $((client_x + 364)) $((client_y + 364)))
[ "$(ink table $((client_x + 240)) $((client_y + 232)) 121 33 "$face")" -gt 50 ] || fail "no GAME after the prompt"
[ "$(ink table $((client_x + 240)) $((client_y + 264)) 121 33 "$face")" -gt 50 ] || fail "no OVER! after the prompt"
sleep 2.2
[ "$(visible_count Highscore)" = 1 ] || fail "a second prompt or window came up after the end of the game"
echo "PASS"
