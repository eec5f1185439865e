#!/bin/bash
# A program folder on a full disk: the game ends with a new entry, the name is
# asked, the new table cannot be written, and that is told before the high-score
# window opens with the old table; hsco.dat keeps its bytes and no temporary file is
# left. The folder is a small tmpfs filled to the last block, mounted in a mount
# namespace of the test's own, where the Wine server runs too.
# A player without root mounts there as the root of a user namespace.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/private_mounts.sh"
if [ "$(id -u)" = 0 ]; then
    in_private_mounts "a small full tmpfs"
else
    in_private_mounts "a small full tmpfs" --user --map-root-user
fi
. "$here/wine_session.sh"
begin_session
folder="$scratch/game"
mkdir -p "$folder"
mount_or_skip "a 16 MB tmpfs" -t tmpfs -o size=16m tmpfs "$folder"
unmounted_first() {
    umount --lazy "$folder" 2>/dev/null || true
    end_session
}
trap unmounted_first EXIT
make_program_folder "$folder" "$KEVORA_QUEUED_EXE"
table_bytes Ada 30 Bob 20 Cy 10 Dee 5 >"$folder/hsco.dat"
cp "$folder/hsco.dat" "$scratch/old.dat"
head -c 32M /dev/zero >"$folder/filler" 2>/dev/null || true
! printf x >>"$folder/filler" 2>/dev/null || fail "the program folder could not be filled"

wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
start_game "$folder/$(basename "$KEVORA_QUEUED_EXE")" "${game_to_end_colours[@]}"
prompt=$(play_until_prompt 60) || fail "the game did not end with the name prompt"
answer_prompt "$prompt" Nell
message=$(other_window_named Highscore 10) || fail "the failed write was not told"
xwininfo -id "$message" | grep -q 'Width: 270' && fail "the high-score window opened with no word of the failed write"
cmp "$scratch/old.dat" "$folder/hsco.dat" || fail "hsco.dat lost its bytes"
shot message
keys "$message" Return
wait_gone "$message" 5 || fail "the message did not close on Enter"
table=$(other_window_named Highscore 10 "$message") || fail "the high-score window did not follow the message"
info=$(xwininfo -id "$table")
grep -q 'Width: 270' <<<"$info" && grep -q 'Height: 186' <<<"$info" || fail "the window after the message is not the high-score window"
cmp "$scratch/old.dat" "$folder/hsco.dat" || fail "hsco.dat lost its bytes"
ls "$folder" | grep -q '^hsc.*\.tmp$' && fail "a temporary file was left"
echo "PASS"
