# A desktop of the test's own for the desktop tests: an X server, a window manager
# and the game on them; sourced, never run. The caller has made $scratch
# (make_scratch) and calls stop_desktop from its EXIT trap.

# The window manager keeps its settings and caches under the test's own home.
start_desktop() {  # openbox|xfwm4: sets DISPLAY, wm and wm_pid
    wm=$1
    need_tool Xvfb xvfb
    need_tool xdotool xdotool
    need_tool xprop x11-utils
    export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_CACHE_HOME="$scratch/home/.cache"
    mkdir -p "$HOME"
    local command
    case "$wm" in
        openbox)
            need_tool openbox openbox
            command=(openbox --sm-disable) ;;
        # Without a compositor xfwm4 draws the frames itself, as Xvfb needs; its
        # settings come over a session bus of its own, and go when the X server does.
        # Without the accessibility bridge it starts no bus launcher that would
        # outlive the test.
        xfwm4)
            need_tool dbus-run-session dbus
            command=(env NO_AT_BRIDGE=1 dbus-run-session -- xfwm4 --compositor=off --sm-client-disable) ;;
        *) fail "no window manager named $wm" ;;
    esac
    start_xvfb_and_window_manager "$wm" "$scratch/wm.log" "${command[@]}" || fail "no desktop under $wm"
}

stop_desktop() {
    [ -n "${game_pid:-}" ] && kill -9 "$game_pid" 2>/dev/null || true
    stop_window_manager
}

# Starts the game from folder and waits for its window: sets game_pid and window.
start_game() {  # game, folder
    # Same exception as the display reset test: Qt's keyboard library on a real X server.
    local asan_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0
    (cd "$2" && exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
        ASAN_OPTIONS="$asan_options" "$1") >"$scratch/game.log" 2>&1 &
    game_pid=$!
    window=$(window_named Kevora 30) || { cat "$scratch/game.log" >&2; fail "the game's window never showed"; }
}
