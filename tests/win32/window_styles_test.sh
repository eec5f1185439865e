#!/bin/bash
# The boxes each window asks for, as Wine passes its window styles on to the
# window manager (_MOTIF_WM_HINTS): the game window a minimize and a close box and
# a fixed border; About a close box alone and a fixed border; the high-score window
# a close box alone and a sizable border. Which buttons a window manager draws
# against these hints is its own affair (openbox draws minimize and maximize on
# every window; xfwm4 follows the hints).
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
folder="$scratch/game"
make_program_folder "$folder" "$KEVORA_EXE"
start_game "$folder/$(basename "$KEVORA_EXE")"
keys "$main_id" alt+g a
about=$(other_window_named 'About KVR' 10) || fail "About opened no window"
keys "$main_id" alt+h s
table=$(other_window_named Highscore 10) || fail "Show opened no window"

# The Motif hints' bits.
func_resize=0x2 func_minimize=0x8 func_maximize=0x10 func_close=0x20
decor_resizeh=0x4 decor_minimize=0x20 decor_maximize=0x40

# Checks one window's hints: each bit given as +NAME must be set, as -NAME clear.
check_hints() {  # window id, window's name, [+-]bit names...
    local id=$1 name=$2 hints functions decorations bit flag value
    shift 2
    hints=$(xprop -id "$id" _MOTIF_WM_HINTS) || fail "no hints on the $name window"
    read -r functions decorations < <(sed -n 's/.*= *0x[0-9a-f]*, *\(0x[0-9a-f]*\), *\(0x[0-9a-f]*\).*/\1 \2/p' <<<"$hints")
    [ -n "$decorations" ] || fail "the $name window's hints cannot be read: $hints"
    for bit; do
        flag=${bit:1}
        case $flag in func_*) value=$functions ;; *) value=$decorations ;; esac
        if [ "${bit:0:1}" = + ]; then
            (((value & ${!flag}) != 0)) || fail "the $name window has no $flag ($hints)"
        else
            (((value & ${!flag}) == 0)) || fail "the $name window has $flag ($hints)"
        fi
    done
}
# The high-score window first: the game window's functions go while a window it
# owns is modal, and neither of these is.
check_hints "$table" high-score +func_resize +decor_resizeh +func_close -func_minimize -decor_minimize -func_maximize -decor_maximize
check_hints "$about" About +func_close -func_resize -decor_resizeh -func_minimize -decor_minimize -func_maximize -decor_maximize
check_hints "$main_id" game +func_minimize +decor_minimize +func_close -func_resize -decor_resizeh -func_maximize -decor_maximize
echo "PASS"
