#!/usr/bin/env bash
# While another game holds the table's lock, Clear waits for it, and the game's
# window, covered and uncovered meanwhile, shows its playfield and labels again
# before the wait is over; once the other game lets go, the table is cleared.
# Under openbox on an X server of the test's own, which keeps nothing of a covered
# window: what shows after an uncover is what the game paints.
#   lock_wait_repaint_test.sh GAME
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/../package/common.sh"
. "$here/../package/xvfb_session.sh"
. "$here/desktop_session.sh"

game=$(readlink -f "$1")
need_tool import imagemagick
need_tool xmessage x11-utils
need_tool compare imagemagick
need_tool flock util-linux
make_scratch

holder_pid=
cover_pid=
finish() {
    [ -n "$cover_pid" ] && kill "$cover_pid" 2>/dev/null || true
    # The other game lets go and ends within a twentieth of a second.
    if [ -n "$holder_pid" ]; then
        touch "$scratch/release"
        wait "$holder_pid" 2>/dev/null || true
    fi
    stop_desktop
    remove_scratch
}
trap finish EXIT
start_desktop openbox

mkdir "$scratch/game"
cp "$game" "$scratch/game/kevora"
printf 'Anna\r\n500\r\nBo\r\n400\r\nCid\r\n300\r\nDee\r\n200\r\n' >"$scratch/game/hsco.dat"
start_game ./kevora "$scratch/game"

# Another game holds the lock until the test lets it go.
touch "$scratch/game/hsco.dat.lock"
flock "$scratch/game/hsco.dat.lock" -c \
    "touch '$scratch/held'; until [ -e '$scratch/release' ] || [ ! -d '$scratch' ]; do sleep 0.05; done" &
holder_pid=$!
waited=0
until [ -e "$scratch/held" ]; do
    [ "$waited" -lt 100 ] || fail "the other game never took the lock"
    sleep 0.05; waited=$((waited + 1))
done

# Highscore > Clear, the item chosen once its menu is up.
game_windows() {
    xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l
}
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
shown=$(game_windows)
xdotool key --window "$window" alt+h
tries=0
until [ "$(game_windows)" -gt "$shown" ]; do
    [ "$tries" -lt 50 ] || fail "the Highscore menu never opened"
    sleep 0.1; tries=$((tries + 1))
done
# The menu may take its key a moment after it shows: C again until it has gone.
tries=0
until [ "$(game_windows)" -le "$shown" ]; do
    [ $((tries % 10)) -eq 0 ] && xdotool key c
    [ "$tries" -lt 50 ] || fail "Clear was never chosen"
    sleep 0.1; tries=$((tries + 1))
done

# The client area (below the menu bar) as the player sees it.
client_shot() {  # file
    local height
    height=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    import -window "$window" -crop "369x368+0+$((height - 368))" +repage "$1"
}
differing_pixels() {  # image, image
    compare -metric AE "$1" "$2" null: 2>&1 || true
}
# The game is waiting now and its state stands still; the menu it came from is gone
# once two pictures a while apart agree.
client_shot "$scratch/before.png"
tries=0
while :; do
    sleep 0.2
    client_shot "$scratch/again.png"
    [ "$(differing_pixels "$scratch/before.png" "$scratch/again.png")" = 0 ] && break
    mv "$scratch/again.png" "$scratch/before.png"
    [ "$tries" -lt 20 ] || fail "the waiting window never stood still"
    tries=$((tries + 1))
done

# The whole window covered by a magenta one, which then goes.
geometry=$(xdotool getwindowgeometry "$window")
position=$(sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/+\1+\2/p' <<<"$geometry")
xmessage -geometry "400x420$position" -bg magenta -title cover cover &
cover_pid=$!
window_named cover 10 >/dev/null || fail "the covering window never showed"
kill "$cover_pid"; wait "$cover_pid" 2>/dev/null || true; cover_pid=
while xdotool search --onlyvisible --name '^cover$' >/dev/null 2>&1; do sleep 0.05; done

# Uncovered, it shows again what it showed, while the other game still holds the lock.
tries=0
until client_shot "$scratch/after.png" && [ "$(differing_pixels "$scratch/before.png" "$scratch/after.png")" = 0 ]; do
    [ "$tries" -lt 30 ] ||
        fail "the window uncovered during the wait lost $(differing_pixels "$scratch/before.png" "$scratch/after.png") pixels"
    sleep 0.1; tries=$((tries + 1))
done
[ ! -e "$scratch/release" ] && kill -0 "$holder_pid" 2>/dev/null || fail "the lock was let go before the check"

touch "$scratch/release"
wait "$holder_pid"; holder_pid=
waited=0
until [ "$(head -n 1 "$scratch/game/hsco.dat" | tr -d '\r')" = Brunkel ]; do
    [ "$waited" -lt 100 ] || fail "Clear did not clear the table once the lock was free"
    sleep 0.05; waited=$((waited + 1))
done
echo "ok: the window repainted while the lock was held, and Clear went on once it was free"
