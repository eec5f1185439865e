#!/bin/bash
# A program folder named outside the system's code page: both sounds are read by
# that folder's wide path and played, and a game played to its end rewrites hsco.dat
# there.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
folder="$scratch/Кевора ゲーム"
make_program_folder "$folder" "$KEVORA_QUEUED_EXE"

# Wine's winmm trace shows each sound played, the size its RIFF header gives and
# whether it played to its end; its mmio trace names every file the sound calls open.
export WINEDEBUG=-all,+mmio,+winmm
start_game "$folder/$(basename "$KEVORA_QUEUED_EXE")" "${game_to_end_colours[@]}"
keys "$main_id" Up
prompt=$(play_until_prompt 60) || fail "the game did not end with the name prompt"
answer_prompt "$prompt" Ilse
other_window_named Highscore 10 >/dev/null || fail "the high-score window did not open after the new entry"

table_bytes Ilse "$game_to_end_score" Brunkel 0 Brunkel 0 Brunkel 0 >"$scratch/expected.dat"
cmp "$scratch/expected.dat" "$folder/hsco.dat" || fail "hsco.dat in the folder is not the new table"
riff_size() {  # file: the size its RIFF header gives, as Wine's trace prints it
    printf '%08X' $(($(stat -c %s "$1") - 8))
}
for sound in snd1.wav snd2.wav; do
    grep -a -q "ParentChunk ckid=RIFF fccType=WAVE cksize=$(riff_size "$folder/$sound")" "$scratch/game.log" \
        || fail "$sound from the folder was not played"
done
asked=$(grep -a -c 'trace:winmm:MULTIMEDIA_PlaySound' "$scratch/game.log" || true)
played=$(grep -a -c 'trace:winmm:proc_PlaySound Done playing=.* => ok!' "$scratch/game.log" || true)
[ "$played" = "$asked" ] || fail "$played of $asked sounds played to their end"
grep -a 'trace:mmio:MMIO_Open' "$scratch/game.log" | grep -a -q '?' && fail "a sound was opened by a path with lost characters"
echo "PASS"
