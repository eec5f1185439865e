#!/bin/bash
# Where a copy of the game keeps its table when the usual places do not serve:
# - %APPDATA% relative (and the table beside the program read-only): the table goes
#   to the shell's own application-data folder, never into the working folder;
# - a program folder path past MAX_PATH: the table and the sounds beside the
#   program are used, nothing goes to %APPDATA%;
# - a folder where hsco.dat should be: the player is told, for Show and for Clear,
#   and the game does not quietly keep its scores in %APPDATA% instead.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
export WINEDEBUG=-all,+msgbox,+winmm
roaming() { ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming; }
rm -rf "$(roaming)/Kevora"
table_bytes Brunkel 0 Brunkel 0 Brunkel 0 Brunkel 0 >"$scratch/cleared.dat"

# Runs the game in folder from the working folder work, with the Windows
# environment variables given (NAME=VALUE...; Wine sets APPDATA of its own over the
# Unix one, so they are set by cmd), until its window shows.
start_in() {  # folder, work, NAME=VALUE...
    local folder=$1 work=$2 setting= exe
    shift 2
    exe="$folder/$(basename "$KEVORA_EXE")"
    for variable; do setting+="set $variable&& "; done
    mkdir -p "$work"
    if [ -n "$setting" ]; then
        (cd "$work" && exec "$WINE" cmd /c "${setting}Z:${exe//\//\\}" >"$scratch/game.log" 2>&1) &
    else
        (cd "$work" && exec "$WINE" "$exe" >"$scratch/game.log" 2>&1) &
    fi
    game_pid=$!
    main_id=$(window_named Kevora 30) || fail "the Kevora window did not appear"
    sleep 0.5
}
stop_game() {
    kill "$game_pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    game_pid=
}
wait_for_file() {  # path, seconds
    local start=$SECONDS
    until [ -f "$1" ]; do
        [ $((SECONDS - start)) -lt "$2" ] || return 1
        sleep 0.1
    done
}
# The text of every message box the game showed, one a line.
messages() { grep -a 'trace:msgbox:MSGBOX_OnInit' "$scratch/game.log" || true; }

# A relative %APPDATA%, with the table beside the program read-only.
folder="$scratch/portable"
make_program_folder "$folder" "$KEVORA_EXE"
table_bytes Ada 30 Bob 20 Cy 10 Dee 5 >"$folder/hsco.dat"
chmod a-w "$folder/hsco.dat"
start_in "$folder" "$scratch/work" APPDATA=reldir
keys "$main_id" alt+h c
wait_for_file "$(roaming)/Kevora/hsco.dat" 10 || {
    find "$scratch/work" -type f >&2
    fail "Clear with APPDATA=reldir wrote no table in the shell's application-data folder"
}
[ -z "$(find "$scratch/work" -mindepth 1)" ] || fail "Clear with APPDATA=reldir wrote into the working folder: $(find "$scratch/work" -mindepth 1)"
cmp "$scratch/cleared.dat" "$(roaming)/Kevora/hsco.dat" || fail "the table in the application-data folder is not the cleared one"
stop_game
rm -rf "$(roaming)/Kevora"

# A program folder whose path is longer than MAX_PATH.
long="$scratch"
for part in program-folder-of-a-portable-copy unpacked-deep-in-a-tree-of-folders \
    each-of-them-with-a-long-name-of-its-own and-one-more-that-takes-the-path \
    past-the-two-hundred-and-sixty-characters-of-MAX_PATH; do
    long="$long/$part-$part"
done
make_program_folder "$long" "$KEVORA_EXE"
[ "${#long}" -gt 300 ] || fail "the long folder is only ${#long} characters"
table_bytes Ada 30 Bob 20 Cy 10 Dee 5 >"$long/hsco.dat"
start_in "$long" "$scratch/work"
keys "$main_id" Up
keys "$main_id" alt+h s
table=$(other_window_named Highscore 10) || fail "Show from the long folder opened no window"
[ -z "$(messages)" ] || fail "Show from the long folder told: $(messages)"
keys "$table" alt+F4
wait_gone "$table" 5 || fail "the high-score window did not close"
keys "$main_id" alt+h c
for _ in $(seq 50); do
    cmp -s "$scratch/cleared.dat" "$long/hsco.dat" && break
    sleep 0.1
done
cmp "$scratch/cleared.dat" "$long/hsco.dat" || fail "Clear did not write the table in the long folder"
[ ! -e "$(roaming)/Kevora/hsco.dat" ] || fail "the copy in the long folder wrote its table to %APPDATA%"
ls "$long" | grep -q '^hsc.*\.tmp$' && fail "a temporary file was left in the long folder"
grep -a -q 'trace:winmm:proc_PlaySound Done playing=.* => ok!' "$scratch/game.log" \
    || fail "snd1.wav from the long folder was not played"
stop_game

# A folder in the table's place.
folder="$scratch/in-the-way"
make_program_folder "$folder" "$KEVORA_EXE"
mkdir "$folder/hsco.dat"
start_in "$folder" "$scratch/work"
keys "$main_id" alt+h s
message=$(other_window_named Highscore 10) || fail "Show with a folder for hsco.dat showed nothing"
messages | grep -q 'could not be read: it is not a regular file' \
    || fail "Show with a folder for hsco.dat did not tell it; it told: '$(messages)'"
keys "$message" Return
wait_gone "$message" 5 || fail "the message did not close on Enter"
keys "$main_id" alt+h c
for _ in $(seq 50); do
    [ "$(messages | wc -l)" -ge 2 ] && break
    sleep 0.1
done
messages | tail -n 1 | grep -q 'could not be written' || fail "Clear with a folder for hsco.dat did not tell it; it told: '$(messages)'"
[ ! -e "$(roaming)/Kevora/hsco.dat" ] || fail "the game with a folder for hsco.dat went over to %APPDATA%"
[ -d "$folder/hsco.dat" ] || fail "the folder in the table's place is gone"
echo "PASS"
