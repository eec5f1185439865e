#!/bin/bash
# A program folder that cannot be written, as an installed game's is: the table
# goes to %APPDATA%\Kevora\hsco.dat, started from the one beside the program, which
# keeps its bytes; nothing is left in the program folder.
#
# Root writes to any folder whatever its mode, so run as root the test makes the
# folder read-only by a read-only bind mount in a mount namespace of its own, and
# runs the Wine server in there too: Wine's server is the one that opens the files.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/private_mounts.sh"
if [ "$(id -u)" = 0 ]; then
    in_private_mounts "a read-only bind mount, as root writes any folder"
fi
. "$here/wine_session.sh"
begin_session
folder="$scratch/Program Files/Kevora"
make_program_folder "$folder" "$KEVORA_QUEUED_EXE"
table_bytes Ada 30 Bob 20 Cy 10 Dee 5 >"$folder/hsco.dat"
cp "$folder/hsco.dat" "$scratch/old.dat"
# The folder is made writable again before the session's files are removed.
writable_again() {
    umount --lazy "$folder" 2>/dev/null || chmod -R u+w "$folder"
    end_session
}
trap writable_again EXIT
if [ "$(id -u)" = 0 ]; then
    mount_or_skip "the program folder bound over itself" --bind "$folder" "$folder"
    mount_or_skip "the program folder read-only" -o remount,bind,ro "$folder"
else
    chmod a-w "$folder" "$folder"/*
fi
! touch "$folder/probe" 2>/dev/null || fail "the program folder could not be made read-only"
rm -f "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Kevora/hsco.dat

# A Wine server still up from outside this namespace would open the files where the
# folder is writable.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
start_game "$folder/$(basename "$KEVORA_QUEUED_EXE")" "${game_to_end_colours[@]}"
prompt=$(play_until_prompt 60) || fail "the game did not end with the name prompt"
answer_prompt "$prompt" Lin
other_window_named Highscore 10 >/dev/null || fail "the high-score window did not open after the new entry"

shopt -s nullglob
stored=("$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Kevora/hsco.dat)
[ "${#stored[@]}" = 1 ] || fail "no table in %APPDATA%\\Kevora"
table_bytes Ada 30 Lin "$game_to_end_score" Bob 20 Cy 10 >"$scratch/expected.dat"
cmp "$scratch/expected.dat" "${stored[0]}" || fail "the table in %APPDATA%\\Kevora is not the seeded one with the new entry"
cmp -s "$scratch/old.dat" "$folder/hsco.dat" || fail "the table beside the program changed"
[ "$(ls -A "$(dirname "${stored[0]}")" | tr '\n' ' ')" = "hsco.dat hsco.dat.lock " ] \
    || fail "the rewrite left other files than the table and its lock in %APPDATA%\\Kevora"
echo "PASS"
