#!/usr/bin/env bash
# Takes the README's picture of a game in play: starts the game on an X server of
# its own, drops a few pieces into different columns and saves the window.
#   docs/take_screenshot.sh [GAME] [OUTPUT]   (defaults: build/app/kevora, docs/screenshot.png)
# Needs Xvfb, xdotool and ImageMagick (./setup test installs them).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
game=$(readlink -f "${1:-$top/build/app/kevora}")
output=${2:-$top/docs/screenshot.png}
. "$top/tests/package/xvfb_session.sh"

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "take_screenshot: $tool is missing" >&2; exit 1; }
done
[ -x "$game" ] || { echo "take_screenshot: no game at $game" >&2; exit 1; }

game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
    stop_xvfb
}
trap cleanup EXIT
start_xvfb
SDL_AUDIODRIVER=dummy "$game" >/dev/null 2>&1 &
game_pid=$!
window=$(window_named Kevora 20) || { echo "take_screenshot: the window never showed" >&2; exit 1; }
xdotool windowfocus --sync "$window"

# Each row sends one piece sideways and down; the clock, one tick a second, locks it.
while read -r moves; do
    # shellcheck disable=SC2086
    xdotool key --delay 30 $moves Down Down Down Down Down Down Down Down Down Down Down
    sleep 1.3
done <<'PIECES'
Left Left
Right Right
Left
Right
Left Left
Right Right
Up
Left
PIECES
xdotool key --delay 30 Down Down Down
import -window "$window" "$output"
echo "take_screenshot: wrote $output"
