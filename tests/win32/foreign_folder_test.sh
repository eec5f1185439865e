#!/bin/bash
# A program folder named outside the system's code page: the sound is handed to the
# system by that folder's wide path, and a game played to its end rewrites hsco.dat
# there.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
folder="$scratch/Кевора ゲーム"
make_program_folder "$folder" "$KEVORA_QUEUED_EXE"

# Wine's mmio trace names every file the sound calls open, and whether they could.
export WINEDEBUG=-all,+mmio
start_game "$folder/$(basename "$KEVORA_QUEUED_EXE")" "${game_to_end_colours[@]}"
keys "$main_id" Up
prompt=$(play_until_prompt 60) || fail "the game did not end with the name prompt"
answer_prompt "$prompt" Ilse
other_window_named Highscore 10 >/dev/null || fail "the high-score window did not open after the new entry"

table_bytes Ilse "$game_to_end_score" Brunkel 0 Brunkel 0 Brunkel 0 >"$scratch/expected.dat"
cmp "$scratch/expected.dat" "$folder/hsco.dat" || fail "hsco.dat in the folder is not the new table"
opened=$(grep -a 'mmioOpen' "$scratch/game.log" | grep -a -c 'ゲーム\\\\snd1.wav' || true)
[ "$opened" -gt 0 ] || { grep -a mmioOpen "$scratch/game.log" | head -5 >&2; fail "snd1.wav was not opened by its wide path"; }
grep -a 'mmioOpen' "$scratch/game.log" | grep -a -q '?' && fail "a sound was opened by a path with lost characters"
echo "PASS"
