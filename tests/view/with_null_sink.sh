#!/usr/bin/env bash
# with_null_sink.sh COMMAND...
# Runs COMMAND against a PulseAudio server of its own whose only output is a null
# sink, as a desktop session without a sound card has it: the server, its socket and
# its state live in a temporary folder, so runs side by side never meet, and the
# server ends with the command. The command finds the server's process id in
# KEVORA_SOUND_SERVER_PID, to watch what it costs. Exits with the command's status.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: with_null_sink.sh COMMAND..." >&2; exit 2; }
command -v pulseaudio >/dev/null || { echo "with_null_sink.sh: pulseaudio is missing; run ./setup test first" >&2; exit 2; }

home=$(mktemp -d "${TMPDIR:-/tmp}/kevora-pulse.XXXXXX")
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$home"
}
trap cleanup EXIT
mkdir -m 700 "$home/runtime" "$home/home"
export XDG_RUNTIME_DIR=$home/runtime PULSE_RUNTIME_PATH=$home/runtime/pulse
export PULSE_STATE_PATH=$home/state HOME=$home/home
export PULSE_SERVER=unix:$PULSE_RUNTIME_PATH/native
# -n: no default script, so nothing but the two modules named here is loaded.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=kevora_null" -L module-native-protocol-unix \
    --log-target=file:"$home/server.log" &
server=$!
for _ in $(seq 100); do
    [ -S "$PULSE_RUNTIME_PATH/native" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if [ ! -S "$PULSE_RUNTIME_PATH/native" ]; then
    cat "$home/server.log" >&2 2>/dev/null || true
    echo "with_null_sink.sh: the PulseAudio server did not start" >&2
    exit 1
fi
status=0
KEVORA_SOUND_SERVER_PID=$server "$@" || status=$?
exit "$status"
