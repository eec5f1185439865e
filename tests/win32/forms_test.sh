#!/bin/bash
# The game's three windows, open side by side, hold what the windows' table says:
# titles, client areas and places, frames, every label at its place with its text
# and alignment, and About's button. kevora-check-forms reads them from outside.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
make_program_folder "$scratch/game" "$KEVORA_EXE"
start_game "$scratch/game/kevora.exe"
keys "$main_id" p
keys "$main_id" alt+g a
other_window_named 'About KVR' 10 >/dev/null || fail "the About window did not open"
keys "$main_id" alt+h s
other_window_named Highscore 10 >/dev/null || fail "the high-score window did not open"
report=$("$WINE" "$KEVORA_CHECK_FORMS_EXE" 2>&1) || true
grep -v '^PASS' <<<"$report" | tr -d '\r' >&2 || true
grep -q '^PASS' <<<"$report" || fail "the windows differ from the table"
echo "PASS"
