#!/usr/bin/env bash
# with_pipewire_null_sink.sh COMMAND...
# Runs COMMAND against a PipeWire of its own (the graph, its session manager and its
# PulseAudio front) whose only output is a null sink, as a desktop session of today
# without a sound card has it. Everything lives in a temporary folder with a session
# bus of its own, so runs side by side never meet, and ends with the command. The
# command finds the graph's and the front's process ids in KEVORA_SOUND_SERVER_PID.
# Exits with the command's status.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: with_pipewire_null_sink.sh COMMAND..." >&2; exit 2; }
for tool in pipewire wireplumber pipewire-pulse pactl dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "with_pipewire_null_sink.sh: $tool is missing; run ./setup test first" >&2; exit 2; }
done
# The session manager finds the graph over D-Bus.
if [ -z "${KEVORA_PIPEWIRE_BUS:-}" ]; then
    exec env KEVORA_PIPEWIRE_BUS=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi

home=$(mktemp -d "${TMPDIR:-/tmp}/kevora-pipewire.XXXXXX")
started=()
cleanup() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
mkdir -m 700 "$home/runtime" "$home/home"
export XDG_RUNTIME_DIR=$home/runtime HOME=$home/home
unset PULSE_SERVER PULSE_RUNTIME_PATH
pipewire >"$home/pipewire.log" 2>&1 &
started+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break; sleep 0.05; done
wireplumber >"$home/wireplumber.log" 2>&1 &
started+=($!)
pipewire-pulse >"$home/pipewire-pulse.log" 2>&1 &
started+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break; sleep 0.05; done
ready=
for _ in $(seq 100); do
    if pactl load-module module-null-sink sink_name=kevora_null >/dev/null 2>&1 &&
       pactl set-default-sink kevora_null 2>/dev/null; then ready=1; break; fi
    sleep 0.05
done
if [ -z "$ready" ]; then
    tail -n 20 "$home"/*.log >&2
    echo "with_pipewire_null_sink.sh: PipeWire did not start with a null sink" >&2
    exit 1
fi
status=0
KEVORA_SOUND_SERVER_PID="${started[0]} ${started[2]}" "$@" || status=$?
exit "$status"
