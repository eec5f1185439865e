#!/bin/bash
# Two games in one folder end with their name prompts open at once, and no score is
# lost: the second name given goes into the table the first one wrote. While another
# program holds the table's lock, the answered game waits for it and then writes.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
folder="$scratch/game"
make_program_folder "$folder" "$KEVORA_QUEUED_EXE"
table_bytes Ada 30 Bob 20 Cy 10 Dee 5 >"$folder/hsco.dat"
exe="$folder/$(basename "$KEVORA_QUEUED_EXE")"

start_game "$exe" "${game_to_end_colours[@]}"
first_pid=$game_pid first=$main_id
first_prompt=$(play_until_prompt 60) || fail "the first game did not end with the name prompt"

(cd "$scratch" && exec "$WINE" "$exe" "${game_to_end_colours[@]}" >"$scratch/second.log" 2>&1) &
second_pid=$!
main_id=$(other_window_named Kevora 30 "$first") || fail "the second game's window did not appear"
sleep 0.5
second_prompt=$(play_until_prompt 60 "$first_prompt") || fail "the second game did not end with the name prompt"

answer_prompt "$second_prompt" Bea
sleep 1
table_bytes Ada 30 Bea "$game_to_end_score" Bob 20 Cy 10 >"$scratch/second.dat"
cmp "$scratch/second.dat" "$folder/hsco.dat" || fail "the second game's entry is not in the table"

# Another program takes the lock for three seconds; the first game's name is given
# meanwhile.
"$WINE" "$KEVORA_HOLD_LOCK_EXE" "Z:$folder/hsco.dat" "Z:$scratch/held" 3000 >"$scratch/holder.log" 2>&1 &
holder_pid=$!
for _ in $(seq 150); do
    [ -e "$scratch/held" ] && break
    sleep 0.1
done
[ -e "$scratch/held" ] || { cat "$scratch/holder.log" >&2; fail "the other program did not take the lock"; }
answer_prompt "$first_prompt" Al
sleep 1
kill -0 "$holder_pid" 2>/dev/null || fail "the other program let the lock go too soon for the test"
cmp -s "$scratch/second.dat" "$folder/hsco.dat" || fail "the first game wrote while another held the lock"
wait "$holder_pid" || { cat "$scratch/holder.log" >&2; fail "the other program failed"; }

table_bytes Ada 30 Bea "$game_to_end_score" Al "$game_to_end_score" Bob 20 >"$scratch/both.dat"
for _ in $(seq 50); do
    cmp -s "$scratch/both.dat" "$folder/hsco.dat" && break
    sleep 0.1
done
cmp "$scratch/both.dat" "$folder/hsco.dat" || {
    od -c "$folder/hsco.dat" >&2
    fail "the table does not hold both entries once the lock was let go"
}
kill "$second_pid" 2>/dev/null || true
echo "PASS"
