#!/bin/bash
# While the game waits for the table's lock, which another program holds, its
# window is drawn again when it has been covered: the wait holds play, not the
# picture. Once the lock is let go the command goes on and the table is written.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
folder="$scratch/game"
make_program_folder "$folder" "$KEVORA_EXE"
table_bytes Ada 30 Bob 20 Cy 10 Dee 5 >"$folder/hsco.dat"
table_bytes Brunkel 0 Brunkel 0 Brunkel 0 Brunkel 0 >"$scratch/cleared.dat"
start_game "$folder/$(basename "$KEVORA_EXE")"

# The cover stands ready beside the game before the lock is taken: the game waits
# for the lock five seconds at most, and on a loaded machine a new window alone can
# take most of them to appear.
magenta='#FF00FF'
display -title cover -geometry +600+300 -size 420x460 "xc:$magenta" &
cover_pid=$!
cover=$(window_named cover 30) || fail "the covering window did not appear"

# Within the five seconds a game waits for the lock.
hold_ms=4500
"$WINE" "$KEVORA_HOLD_LOCK_EXE" "Z:$folder/hsco.dat" "Z:$scratch/held" "$hold_ms" >"$scratch/holder.log" 2>&1 &
holder_pid=$!
for _ in $(seq 150); do
    [ -e "$scratch/held" ] && break
    sleep 0.1
done
[ -e "$scratch/held" ] || { cat "$scratch/holder.log" >&2; fail "the other program did not take the lock"; }
keys "$main_id" alt+h c

# The magenta window over the game's, then gone: what it covered must be drawn again.
xdotool windowmove "$cover" 150 60 windowactivate "$cover" >/dev/null 2>&1
for _ in $(seq 50); do
    shot covered
    [ "$(count_colour covered "$client_x" "$client_y" 369 368 "$magenta")" -gt 100000 ] && break
    sleep 0.1
done
[ "$(count_colour covered "$client_x" "$client_y" 369 368 "$magenta")" -gt 100000 ] || fail "the cover did not cover the game"
kill "$cover_pid"
wait "$cover_pid" 2>/dev/null || true
wait_gone "$cover" 5 || fail "the covering window did not go"
drawn=
while kill -0 "$holder_pid" 2>/dev/null; do
    shot uncovered
    left=$(count_colour uncovered "$client_x" "$client_y" 369 368 "$magenta")
    # Still held after the picture was taken: the game drew while it waited.
    if [ "$left" = 0 ] && kill -0 "$holder_pid" 2>/dev/null; then
        drawn=yes
        break
    fi
    sleep 0.1
done
[ -n "$drawn" ] || fail "the window was not drawn again while the game waited for the lock ($left pixels of the cover left)"
# The picture drawn is the game's: the logo and the score's label in their colours.
[ "$(count_colour uncovered $((client_x + 248)) $((client_y + 16)) 33 25 '#FF0000')" -gt 20 ] || fail "no red KE after the cover went"
[ "$(count_colour uncovered $((client_x + 264)) $((client_y + 112)) 89 25 '#FFFF00')" -gt 20 ] || fail "no SCORE: after the cover went"
cmp -s "$folder/hsco.dat" "$scratch/cleared.dat" && fail "Clear wrote while another program held the lock"

wait "$holder_pid" || { cat "$scratch/holder.log" >&2; fail "the other program failed"; }
for _ in $(seq 50); do
    cmp -s "$scratch/cleared.dat" "$folder/hsco.dat" && break
    sleep 0.1
done
cmp "$scratch/cleared.dat" "$folder/hsco.dat" || fail "Clear did not write the table once the lock was let go"
echo "PASS"
