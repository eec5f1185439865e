#!/bin/bash
# Files that must not hold the game: hsco.dat a FIFO, snd2.wav a FIFO, snd1.wav a
# ten-minute sound. The game starts, rotates and locks at its own pace with neither
# sound played by the system, ends with the table said to be unreadable and no
# name asked, and shows "GAME" "OVER!" once that is acknowledged; the FIFO stays.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
folder="$scratch/game"
make_program_folder "$folder" "$KEVORA_QUEUED_EXE"
rm "$folder/snd1.wav" "$folder/snd2.wav"
mkfifo "$folder/hsco.dat" "$folder/snd2.wav"

le() {  # value, bytes: the value little-endian
    local value=$1 i
    for ((i = 0; i < $2; i++)); do
        printf "\\x$(printf %02x $(((value >> (8 * i)) & 255)))"
    done
}
# Ten minutes of 8-bit mono silence at 1000 frames a second.
frames=600000
{
    printf RIFF; le $((36 + frames)) 4; printf 'WAVEfmt '; le 16 4
    le 1 2; le 1 2; le 1000 4; le 1000 4; le 1 2; le 8 2
    printf data; le "$frames" 4
    head -c "$frames" /dev/zero | tr '\0' '\200'
} >"$folder/snd1.wav"

export WINEDEBUG=-all,+winmm
start_game "$folder/$(basename "$KEVORA_QUEUED_EXE")" "${game_to_end_colours[@]}"
started=$SECONDS
keys "$main_id" Up Up Up
prompt=$(play_until_prompt 90) || fail "the game did not end with a window titled Highscore"
# About 10 s unhindered; a loaded machine's Wine has taken 30. Each sound held to
# its end would hold the game ten minutes, the FIFO for ever.
[ $((SECONDS - started)) -lt 60 ] || fail "the game took $((SECONDS - started)) s to end: something held it"
sleep 0.5
shot message
grep -a -q 'trace:winmm:MULTIMEDIA_PlaySound' "$scratch/game.log" && fail "a sound the game should not play was played"
# Were it the name prompt, Enter would write a table over the FIFO and open the
# high-score window; both are checked below.
keys "$prompt" Return
wait_gone "$prompt" 5 || fail "the message did not close on Enter"
sleep 1
[ "$(visible_count Highscore)" = 0 ] || fail "a name prompt or the high-score window followed the unreadable table"
shot over
face=$(pixel over $((client_x + 364)) $((client_y + 364)))
[ "$(ink over $((client_x + 240)) $((client_y + 232)) 121 33 "$face")" -gt 50 ] || fail "no GAME after the message"
[ -p "$folder/hsco.dat" ] || fail "the FIFO in the table's place was replaced"
ls "$folder" | grep -q '^hsc.*\.tmp$' && fail "a temporary file was left"
echo "PASS"
