#!/usr/bin/env bash
# server_cpu_of_play.sh GAME SECONDS
# Run under with_null_sink.sh or with_pipewire_null_sink.sh: starts GAME offscreen,
# lets it play with no input (its lock sounds are its only sounds) and prints the
# CPU the sound server's processes (KEVORA_SOUND_SERVER_PID) spent meanwhile, in ms
# per second of wall time, from the run time of their threads.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: server_cpu_of_play.sh GAME SECONDS" >&2; exit 2; }
[ -n "${KEVORA_SOUND_SERVER_PID:-}" ] || { echo "server_cpu_of_play.sh: no sound server named" >&2; exit 2; }
server_ns() {
    local total=0 pid file ran
    for pid in $KEVORA_SOUND_SERVER_PID; do
        for file in /proc/"$pid"/task/*/schedstat; do
            read -r ran _ <"$file" 2>/dev/null || continue
            total=$((total + ran))
        done
    done
    echo "$total"
}
QT_QPA_PLATFORM=offscreen "$1" >/dev/null 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true' EXIT
sleep 3  # past start-up
before=$(server_ns); start=$(date +%s%N)
sleep "$2"
after=$(server_ns); end=$(date +%s%N)
kill -0 "$game" 2>/dev/null || { echo "server_cpu_of_play.sh: the game ended early" >&2; exit 1; }
awk -v cpu=$((after - before)) -v wall=$((end - start)) 'BEGIN { printf "%.3f\n", cpu / wall * 1000 }'
