#!/usr/bin/env bash
# What the game answers on its command line and without a display: every row gives
# the arguments, the display it finds, the exit status and what must be printed.
#   command_line_test.sh GAME VERSION
set -euo pipefail
. "$(dirname "$0")/common.sh"

game=$(readlink -f "$1") version=$2
make_scratch

# A display number no X server holds, to stand for a display that went away.
dead=200
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done

# display: none (no DISPLAY, no WAYLAND_DISPLAY, Qt's own choice of platform),
# xcb-none (the X11 platform asked for, no DISPLAY), dead (DISPLAY names no server),
# offscreen (no display needed).
failures=0
while IFS='|' read -r args display status stream pattern; do
    [ -n "$args$display" ] || continue
    environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
    case $display in
    none) ;;
    xcb-none) environment+=(QT_QPA_PLATFORM=xcb) ;;
    dead) environment+=(DISPLAY=":$dead") ;;
    offscreen) environment+=(QT_QPA_PLATFORM=offscreen) ;;
    esac
    set +e
    # shellcheck disable=SC2086
    (cd "$scratch" && ulimit -c 0 && timeout -k 5 20 "${environment[@]}" "$game" $args \
        >"$scratch/out" 2>"$scratch/err")
    got=$?
    set -e
    row="'$args' with display $display"
    if [ "$got" -ne "$status" ]; then
        echo "FAIL: $row exited $got, wanted $status; stderr: $(cat "$scratch/err")" >&2
        failures=$((failures + 1)); continue
    fi
    text=$(cat "$scratch/$stream")
    if ! grep -qx -e "$pattern" <<<"$text"; then
        echo "FAIL: $row: $stream has no line matching '$pattern': $text" >&2
        failures=$((failures + 1)); continue
    fi
    # A missing display is said in one line; an answer that worked says nothing on stderr.
    if [ "$status" -eq 1 ] && [ "$(wc -l <"$scratch/err")" -ne 1 ]; then
        echo "FAIL: $row: not one line on stderr: $text" >&2
        failures=$((failures + 1)); continue
    fi
    if [ "$status" -eq 0 ] && [ -s "$scratch/err" ]; then
        echo "FAIL: $row also printed on stderr: $(cat "$scratch/err")" >&2
        failures=$((failures + 1)); continue
    fi
    echo "ok: $row"
done <<ROWS
--version|none|0|out|kevora $version
-v|dead|0|out|kevora $version
--help|none|0|out|Usage: kevora \[options\]
-h|xcb-none|0|out|.*--version.*
--bogus|none|2|err|kevora: Unknown option 'bogus'.
--bogus|offscreen|2|err|Try 'kevora --help'.
extra|none|2|err|kevora: unexpected argument 'extra'
--version extra|none|2|err|kevora: unexpected argument 'extra'
|none|1|err|kevora: no display: neither DISPLAY nor WAYLAND_DISPLAY is set
|xcb-none|1|err|kevora: no display: DISPLAY is not set
|dead|1|err|kevora: cannot open the display :$dead
ROWS
[ "$failures" -eq 0 ] || fail "$failures case(s) failed"
[ -z "$(find "$scratch" -name 'core*')" ] || fail "a core file was left"
echo "ok: command line"
