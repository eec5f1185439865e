#!/usr/bin/env bash
# The installed game as a player meets it, on an X server of its own.
# First an installation the player cannot write to, with a table beside the
# program: a game played to its end asks for a name, and the new table, started
# from the one beside the program, lands in the player's own data folder.
# It also plays its sounds from there. Then the player's own copy, started
# through its link by a relative path from another folder: Highscore > Clear
# writes the table beside the real program.
#   player_test.sh BUILD-DIR
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/common.sh"
. "$here/xvfb_session.sh"

build=$(readlink -f "$1")
for tool in Xvfb xdotool; do need_tool "$tool" "xvfb xdotool"; done
make_scratch
chmod 755 "$scratch"

game_pid=
finish() {
    [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
    stop_xvfb
    chmod -R u+w "$scratch" 2>/dev/null || true  # the read-only installation too
    remove_scratch
}
trap finish EXIT

home="$scratch/player's home"
mkdir -p "$home/runtime" "$scratch/elsewhere"
chmod 700 "$home/runtime"
if [ "$(id -u)" -eq 0 ]; then
    need_tool setpriv util-linux
    player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chown -R nobody:nogroup "$home"
    give_to_player() { chown -R nobody:nogroup "$1"; }
    take_from_player() { :; }  # root's files are not nobody's to write
else
    player=()
    give_to_player() { :; }
    take_from_player() { chmod -R a-w "$1"; }
fi

start_game() {  # folder to start in, the command as typed there
    local dir=$1; shift
    (cd "$dir" && exec "${player[@]}" env -i HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
        PATH=/usr/bin:/bin DISPLAY="$DISPLAY" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$home/sound.raw" \
        "$@") >"$scratch/game.log" 2>&1 &
    game_pid=$!
    window=$(window_named Kevora 30) || { cat "$scratch/game.log" >&2; fail "the game's window never showed"; }
}

stop_game() {
    kill "$game_pid" 2>/dev/null || true
    local tries=0
    while kill -0 "$game_pid" 2>/dev/null && [ "$tries" -lt 50 ]; do sleep 0.1; tries=$((tries + 1)); done
    kill -9 "$game_pid" 2>/dev/null || true  # a game deaf to TERM must not hold the test
    wait "$game_pid" 2>/dev/null || true
    game_pid=
}

lines_of() {  # file: its lines, the CR LF endings checked and dropped
    local file=$1
    [ "$(tr -cd '\n' <"$file" | wc -c)" -eq "$(tr -cd '\r' <"$file" | wc -c)" ] || fail "$file has lines not ended by CR LF"
    tr -d '\r' <"$file"
}

start_xvfb

# --- An installation only root may write, with a table beside the program.
prefix="$scratch/installed game"
cmake --install "$build" --prefix "$prefix" >/dev/null
printf 'Ann\r\n100000\r\nBob\r\n1\r\nCid\r\n0\r\nDee\r\n0\r\n' >"$prefix/lib/kevora/hsco.dat"
take_from_player "$prefix"
start_game "$scratch/elsewhere" "$prefix/bin/kevora"
# The menu entry's window class is how a dock ties the running window to it.
need_tool xprop x11-utils
class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/kevora.desktop")
xprop -id "$window" WM_CLASS | grep -q "\"$class\"\$" ||
    fail "the window's class is $(xprop -id "$window" WM_CLASS), the menu entry says $class"

# Drop every piece straight down until the pit is full and the name prompt shows.
prompt=
started=$SECONDS
while [ -z "$prompt" ]; do
    [ $((SECONDS - started)) -lt 240 ] || fail "no name prompt after four minutes of play"
    kill -0 "$game_pid" 2>/dev/null || { cat "$scratch/game.log" >&2; fail "the game ended by itself"; }
    prompt=$(xdotool search --onlyvisible --name '^Highscore$' 2>/dev/null | head -n 1) || true
    [ -n "$prompt" ] && break
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --delay 10 Down Down Down Down Down Down Down Down Down Down Down Down
    sleep 1.1  # the clock locks a resting piece once a second
done
xdotool windowfocus --sync "$prompt"
xdotool type --delay 20 "Night Player"
xdotool key Return

table="$home/.local/share/kevora/hsco.dat"
waited=0
while [ ! -s "$table" ]; do
    [ "$waited" -lt 200 ] || fail "no table in the player's data folder: $(find "$scratch" -name hsco.dat)"
    sleep 0.1; waited=$((waited + 1))
done
sleep 0.5  # the table is renamed into place whole; give the window time to follow
mapfile -t lines < <(lines_of "$table")
[ "${#lines[@]}" -eq 8 ] || fail "the table has ${#lines[@]} lines: ${lines[*]}"
# Bob's 1 point is the first a finished game beats; Ann's 100000 stays on top.
[ "${lines[0]}|${lines[1]}" = "Ann|100000" ] || fail "rank 1 is ${lines[0]} ${lines[1]}"
[ "${lines[2]}" = "Night Player" ] || fail "rank 2 is '${lines[2]}', not the name typed"
[[ ${lines[3]} =~ ^[0-9]+$ ]] && [ "${lines[3]}" -gt 1 ] || fail "rank 2's score is '${lines[3]}'"
[ "${lines[4]}|${lines[5]}|${lines[6]}|${lines[7]}" = "Bob|1|Cid|0" ] ||
    fail "ranks 3 and 4 are ${lines[*]:4}"
# The table beside the program is the player's starting point, never written.
[ "$(lines_of "$prefix/lib/kevora/hsco.dat" | head -n 2 | tr '\n' ' ')" = "Ann 100000 " ] ||
    fail "the table beside the program changed"
stray=$(find "$scratch" -name hsco.dat ! -path "$table" ! -path "$prefix/lib/kevora/hsco.dat")
[ -z "$stray" ] || fail "tables where none belong: $stray"
window_named Highscore 10 >/dev/null || fail "the high-score window did not show"
# SDL's disk driver writes what it plays to a file: the landing sound, found in
# the program's own folder, is there and is not silence.
heard=0
[ -f "$home/sound.raw" ] && heard=$(tr -d '\000' <"$home/sound.raw" | wc -c)
[ "${heard:-0}" -gt 0 ] || fail "the installed game played no sound from its folder: $(ls -l "$home")"
stop_game
echo "ok: a finished game's entry is in the player's data folder"

# --- The player's own copy, started by a relative path through its link.
own="$scratch/own copy"
cmake --install "$build" --prefix "$own" >/dev/null
give_to_player "$own"
rm -f "$table"
start_game "$scratch/elsewhere" "../own copy/bin/kevora"
xdotool windowfocus --sync "$window"
xdotool key alt+h
sleep 0.3
xdotool key c
waited=0
while [ ! -s "$own/lib/kevora/hsco.dat" ]; do
    [ "$waited" -lt 100 ] || fail "Clear wrote no table beside the program: $(find "$scratch" -name hsco.dat)"
    sleep 0.1; waited=$((waited + 1))
done
[ "$(lines_of "$own/lib/kevora/hsco.dat" | tr '\n' ' ')" = "Brunkel 0 Brunkel 0 Brunkel 0 Brunkel 0 " ] ||
    fail "Clear wrote: $(cat "$own/lib/kevora/hsco.dat")"
[ ! -e "$table" ] && [ ! -e "$own/bin/hsco.dat" ] && [ ! -e "$scratch/elsewhere/hsco.dat" ] ||
    fail "Clear wrote somewhere besides the program's folder"
stop_game
echo "ok: the player's own copy keeps its table beside the program"
