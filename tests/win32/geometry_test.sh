#!/bin/bash
# The game window's client area is 369 x 368 at (165, 123), the menu bar above it;
# the playfield is the 225 x 353 black surface at (8, 8) in it; the logo and the
# score label show at their places, the other labels are empty; the window cannot
# be resized.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
make_program_folder "$scratch/game" "$KEVORA_EXE"
start_game "$scratch/game/kevora.exe"
keys "$main_id" p
sleep 0.3
shot start

# The client area is the X window Wine maps for the game window (the window manager
# draws the title bar and border around it; Wine draws the menu bar inside it).
info=$(xwininfo -id "$main_id")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
[ "$x" = "$client_x" ] || fail "the client area starts at x $x, not $client_x"
[ "$width" = 369 ] || fail "the client area is $width pixels wide, not 369"
[ $((y + height)) = $((client_y + 368)) ] || fail "the client area ends at y $((y + height)), not $((client_y + 368))"
menu=$((client_y - y))
[ "$menu" -gt 10 ] && [ "$menu" -lt 40 ] || fail "the menu bar is $menu pixels high"

# The surface: black inside, including its last column and row, which no tile
# covers; the button face all round it.
face=$(pixel start $((client_x + 364)) $((client_y + 364)))
[ -n "$face" ] && [ "$face" != "#000000" ] || fail "the background is not the button face ($face)"
for corner in "0 0" "224 0" "0 352" "224 352"; do
    set -- $corner
    [ "$(pixel start $((field_x + $1)) $((field_y + $2)))" = "#000000" ] || fail "the playfield is not black at $1,$2"
done
[ "$(count_colour start $((field_x + 224)) "$field_y" 1 353 '#000000')" = 353 ] || fail "the surface's last column is not all black"
[ "$(count_colour start "$field_x" $((field_y + 352)) 225 1 '#000000')" = 225 ] || fail "the surface's last row is not all black"
[ "$(count_colour start $((field_x - 1)) $((field_y - 1)) 227 1 "$face")" = 227 ] || fail "the playfield does not start at y 8"
[ "$(count_colour start $((field_x - 1)) $((field_y + 353)) 227 1 "$face")" = 227 ] || fail "the playfield is not 353 high"
[ "$(count_colour start $((field_x - 1)) "$field_y" 1 353 "$face")" = 353 ] || fail "the playfield does not start at x 8"
[ "$(count_colour start $((field_x + 225)) "$field_y" 1 353 "$face")" = 353 ] || fail "the playfield is not 225 wide"

# Labels: "KE" red and "VORA" green in their own boxes; " 0" in yellow under the
# yellow "SCORE:"; "PAUSED" red once P is pressed; the game-over labels empty. The
# text is smoothed, so a label's colour is told by its purest pixels and its text by
# how much ink it has.
red='#FF0000' green='#00FF00' yellow='#FFFF00'
label() {  # left, top, width, height in the client area
    echo start $((client_x + $1)) $((client_y + $2)) "$3" "$4"
}
[ "$(count_colour $(label 248 16 32 25) "$red")" -gt 10 ] || fail "no red KE"
[ "$(count_colour $(label 280 16 65 25) "$green")" -gt 10 ] || fail "no green VORA"
[ "$(count_colour $(label 248 16 32 25) "$green")" = 0 ] || fail "VORA runs into KE"
[ "$(count_colour $(label 264 112 89 25) "$yellow")" -gt 10 ] || fail "no yellow SCORE:"
score=$(ink $(label 264 112 89 25) "$face")
zero=$(ink $(label 264 144 89 25) "$face")
[ "$(count_colour $(label 264 144 89 25) "$yellow")" -gt 0 ] || fail "the score is not yellow"
[ "$zero" -gt 15 ] && [ $((zero * 3)) -lt "$score" ] || fail "the score label does not read like \" 0\" ($zero ink, SCORE: $score)"
[ "$(count_colour $(label 248 184 105 25) "$red")" -gt 10 ] || fail "no red PAUSED"
[ "$(ink $(label 240 232 121 65) "$face")" = 0 ] || fail "the game-over labels are not empty"

# A fixed frame: the window manager is told it cannot be resized.
hints=$(xprop -id "$main_id" WM_NORMAL_HINTS)
grep -q "program specified minimum size: 369 by $height" <<<"$hints" || fail "no fixed minimum size: $hints"
grep -q "program specified maximum size: 369 by $height" <<<"$hints" || fail "no fixed maximum size: $hints"
# A minimize box and a close box, no maximize: what the window manager allows.
actions=$(xprop -id "$main_id" _NET_WM_ALLOWED_ACTIONS)
grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" || fail "the window cannot be minimized: $actions"
grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "the window cannot be closed: $actions"
grep -q '_NET_WM_ACTION_MAXIMIZE' <<<"$actions" && fail "the window can be maximized: $actions"
echo "PASS"
