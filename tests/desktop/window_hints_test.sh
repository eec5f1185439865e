#!/usr/bin/env bash
# The boxes of the game's three windows as the window manager is told them: the main
# window has one size, a minimize box and a close box; About has one size, a close
# box alone and no button in the task bar; the high-score window has a sizable
# border and a close box alone.
# The Motif hints carry the boxes and the size hints the border, whatever the window
# manager; xfwm4 follows both, so the actions it allows each window follow from them.
# openbox follows the size hints only and draws every box on every window.
#   window_hints_test.sh GAME openbox|xfwm4
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/../package/common.sh"
. "$here/../package/xvfb_session.sh"
. "$here/desktop_session.sh"

game=$(readlink -f "$1")
wm=$2
command -v "$wm" >/dev/null || skip "$wm is not installed (Debian package $wm)"
make_scratch

finish() {
    stop_desktop
    remove_scratch
}
trap finish EXIT
start_desktop "$wm"

# The game runs from a folder of its own, so that its table is the test's.
mkdir "$scratch/game"
cp "$game" "$scratch/game/kevora"
start_game ./kevora "$scratch/game"
main=$window
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --window "$main" alt+g a
about=$(window_named "About KVR" 10) || fail "About never showed"
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --window "$main" alt+h s
scores=$(window_named Highscore 10) || fail "the high-score window never showed"

# _MOTIF_WM_HINTS: flags, functions, decorations, ...
motif() {  # window, field (2 functions, 3 decorations)
    local values
    values=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$values" ] || fail "window $1 has no _MOTIF_WM_HINTS"
    echo $(( $(cut -d, -f"$2" <<<"$values") ))
}
# Functions: minimize 8, maximize 16, close 32. Decorations: title 8, minimize 32, maximize 64.
check_boxes() {  # what, window, minimize box (yes/no)
    local functions decorations min_function=0 min_decoration=0
    functions=$(motif "$2" 2)
    decorations=$(motif "$2" 3)
    [ "$3" = yes ] && { min_function=8; min_decoration=32; }
    [ $((functions & 56)) -eq $((32 | min_function)) ] ||
        fail "$1: Motif functions $functions, not close$([ "$3" = yes ] && echo ' and minimize') alone"
    [ $((decorations & 104)) -eq $((8 | min_decoration)) ] ||
        fail "$1: Motif decorations $decorations, not a title$([ "$3" = yes ] && echo ' and a minimize box') without a maximize box"
}
check_boxes "the main window" "$main" yes
check_boxes "About" "$about" no
check_boxes "the high-score window" "$scores" no

# WM_NORMAL_HINTS: the main window and About each at one size, the high-score window sizable.
size_hint() {  # window, minimum|maximum
    xprop -id "$1" WM_NORMAL_HINTS | sed -n "s/.*program specified $2 size: \([0-9]* by [0-9]*\).*/\1/p"
}
for pair in "the main window:$main" "About:$about"; do
    what=${pair%%:*} id=${pair##*:}
    [ -n "$(size_hint "$id" minimum)" ] && [ "$(size_hint "$id" minimum)" = "$(size_hint "$id" maximum)" ] ||
        fail "$what is not of one size: $(xprop -id "$id" WM_NORMAL_HINTS)"
done
max=$(size_hint "$scores" maximum)
[ -z "$max" ] || [ "$max" != "$(size_hint "$scores" minimum)" ] ||
    fail "the high-score window is of one size, not sizable: $(xprop -id "$scores" WM_NORMAL_HINTS)"

# The window types: About is a utility window; the others are normal windows.
first_type() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE | sed -n 's/.* = \([A-Z_]*\).*/\1/p'
}
[ "$(first_type "$about")" = _NET_WM_WINDOW_TYPE_UTILITY ] || fail "About is of type $(first_type "$about")"
for id in "$main" "$scores"; do
    [ "$(first_type "$id")" = _NET_WM_WINDOW_TYPE_NORMAL ] || fail "window $id is of type $(first_type "$id")"
done

# About keeps out of the task bar; openbox takes that from the window alone.
[[ $(xprop -id "$about" _NET_WM_STATE) == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
    fail "About has a button in the task bar: $(xprop -id "$about" _NET_WM_STATE)"

# What the window manager makes of them.
allowed() {  # window
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed 's/.* = //; s/_NET_WM_ACTION_//g; s/,/ /g'
}
has_action() {  # window, action
    [[ " $(allowed "$1") " == *" $2 "* ]]
}
refuses() {  # what, window, actions...
    local what=$1 id=$2 action
    shift 2
    for action in "$@"; do
        ! has_action "$id" "$action" || fail "$wm lets $what $action: $(allowed "$id")"
    done
}
refuses "the main window" "$main" MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
refuses "About" "$about" MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
has_action "$scores" RESIZE || fail "$wm lets the high-score window not be resized: $(allowed "$scores")"
if [ "$wm" = xfwm4 ]; then
    has_action "$main" MINIMIZE || fail "$wm lets the main window not be minimized: $(allowed "$main")"
    refuses "About" "$about" MINIMIZE
    refuses "the high-score window" "$scores" MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT
fi
echo "ok: the boxes and borders of the three windows under $wm"
