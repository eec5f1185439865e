#!/bin/bash
# A screen of 192 dots per inch (200 %), which the game is told of through its
# manifest: every length doubles by whole pixels, the client area is 738 x 736 at
# (330, 246), each tile pixel is an exact 2 x 2 square (no smoothing), and the text
# grows with the labels. The prefix goes back to 96 dots per inch afterwards.
here=$(cd "$(dirname "$0")" && pwd)
xvfb_screen=1600x1200x24
. "$here/wine_session.sh"
begin_session
density() {  # dots per inch for the Wine prefix
    "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >"$scratch/reg.log" 2>&1 ||
        { cat "$scratch/reg.log" >&2; fail "the prefix did not take $1 dots per inch"; }
    wineserver -w
}
back_to_96() {
    [ -z "${game_pid:-}" ] || kill "$game_pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    density 96 || true
    end_session
}
trap back_to_96 EXIT
density 192
make_program_folder "$scratch/game" "$KEVORA_QUEUED_EXE"
start_game "$scratch/game/$(basename "$KEVORA_QUEUED_EXE")" 123
keys "$main_id" p
sleep 0.3
shot dense

info=$(xwininfo -id "$main_id")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
[ "$x" = 330 ] || fail "the client area starts at x $x, not 330"
[ "$width" = 738 ] || fail "the client area is $width pixels wide, not 738"
[ $((y + height)) = $((246 + 736)) ] || fail "the client area ends at y $((y + height)), not $((246 + 736))"

# The first piece, tiles 1, 2, 3 in columns 3 to 5 of row 1, doubled pixel by pixel.
mapfile -t rows < <(board_with_row 1 0012300)
expected_field "$scratch/expected1.png" "${rows[@]}"
convert "$scratch/expected1.png" -sample 200% "$scratch/expected.png"
convert "$scratch/dense.png" -crop "450x706+$((330 + 16))+$((246 + 16))" +repage -type TrueColor "$scratch/field.png"
differ=$(compare -metric AE "$scratch/expected.png" "$scratch/field.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "$differ pixels of the playfield differ from the tiles doubled"

# The text is drawn for 192 dots per inch: "SCORE:" stands twice as tall as at 96,
# where its ink is 12 pixels high.
face=$(pixel dense $((330 + 728)) $((246 + 728)))
ink_height=$(convert "$scratch/dense.png" -crop "$((89 * 2))x$((25 * 2))+$((330 + 264 * 2))+$((246 + 112 * 2))" +repage \
    -fill white -opaque "$face" -trim -format '%h' info:)
[ "$ink_height" -ge 20 ] || fail "SCORE: is $ink_height pixels high, as if the text were not scaled"
[ "$(count_colour dense $((330 + 248 * 2)) $((246 + 16 * 2)) 64 50 '#FF0000')" -gt 40 ] || fail "no red KE in its doubled place"
echo "PASS"
